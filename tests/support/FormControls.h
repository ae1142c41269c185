#pragma once
// The form's controls, found as any tool outside the form finds them: by
// their object names.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <gtest/gtest.h>

template <class T>
T* FormControl(const QWidget& form, const char* name)
{
    T* pControl = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(pControl, nullptr) << "the form has no control named " << name;
    return pControl;
}

inline QComboBox* FormList(const QWidget& form, const char* name)
{
    return FormControl<QComboBox>(form, name);
}
