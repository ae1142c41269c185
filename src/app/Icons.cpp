/*
 * Finds an icon for a ToolIcon among several sources: the desktop theme, Qt's own images, the
 * style's standard icon, or a drawing made here with QPainter. MakeToolIcon picks the source;
 * CDrawnIconEngine carries a drawing and renders it on request. CToolIconsInBackground decodes
 * Qt's images on another thread and publishes itself through g_pPrepared, where QtOwnIcon looks
 * first. That pointer has no lock, so it must be set, read and cleared on one thread.
 */
#include "app/Icons.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {
// Null means the icon has no theme name, which sends MakeToolIcon past theme and style to the
// drawing.
const char* ThemeName(ToolIcon which)
{
    switch (which) {
    case ToolIcon::Open: return "document-open";
    case ToolIcon::Save: return "document-save";
    case ToolIcon::PrintPreview: return "document-print-preview";
    case ToolIcon::Print: return "document-print";
    case ToolIcon::Help: return "help-contents";
    default: return nullptr;
    }
}

// A small fretboard: dark board, light frets and strings.
void PaintNeck(QPainter& p, int size, bool withDots, bool allNotes)
{
    // Shapes are laid out on a grid of 16 by 16 units. At size 32 a unit is 2 pixels, so the board
    // starts at (2, 8) and is 28 by 16.
    const qreal u = size / 16.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x30, 0x20));
    p.drawRect(QRectF(1 * u, 4 * u, 14 * u, 8 * u));
    p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), u * 0.6));
    // Frets fall at 4.5, 8 and 11.5 units, cutting the board into four equal spaces; the strings
    // lie at 5, 7, 9 and 11.
    for (int f = 1; f < 4; ++f)
        p.drawLine(QPointF((1 + f * 3.5) * u, 4 * u), QPointF((1 + f * 3.5) * u, 12 * u));
    for (int s = 0; s < 4; ++s)
        p.drawLine(QPointF(1 * u, (5 + s * 2) * u), QPointF(15 * u, (5 + s * 2) * u));
    if (!withDots)
        return;
    p.setPen(QPen(Qt::black, u * 0.5));
    p.setBrush(QColor(0xFF, 0xFF, 0x80));
    // Each centre lies at a string's height and between two frets, so these numbers must move with
    // the loops above.
    const QPointF dots[] = {{3.0, 7.0}, {6.5, 9.0}, {10.0, 5.0}, {13.0, 11.0}};
    for (const QPointF& d : dots)
        p.drawEllipse(QPointF(d.x() * u, d.y() * u), 1.5 * u, 1.5 * u);
    // Reached just with withDots set: allNotes alone adds nothing.
    if (allNotes) {
        p.setBrush(Qt::white);
        const QPointF more[] = {{3.0, 11.0}, {10.0, 9.0}};
        for (const QPointF& d : more)
            p.drawEllipse(QPointF(d.x() * u, d.y() * u), 1.5 * u, 1.5 * u);
    }
}

void PaintScaleInfo(QPainter& p, int size)
{
    const qreal u = size / 16.0;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), u * 0.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5 * u, 1.5 * u, 13 * u, 13 * u), u, u);
    p.setPen(QPen(QColor(0x20, 0x50, 0xC0), u));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawPoint(QPointF((4 + col * 2.7) * u, (5 + row * 3) * u));
}

// A printer, or a page under a magnifying glass for the preview.
void PaintPrint(QPainter& p, int size, bool preview)
{
    const qreal u = size / 16.0;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), u * 0.6));
    if (preview) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2 * u, 1.5 * u, 9 * u, 12 * u));
        p.setBrush(QColor(0xC0, 0xE0, 0xFF));
        p.drawEllipse(QPointF(10 * u, 9 * u), 3 * u, 3 * u);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5 * u));
        p.drawLine(QPointF(12.2 * u, 11.2 * u), QPointF(14.5 * u, 13.5 * u));
        return;
    }
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * u, 1.5 * u, 8 * u, 5 * u));
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRoundedRect(QRectF(1.5 * u, 6 * u, 13 * u, 6 * u), u, u);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4 * u, 10 * u, 8 * u, 4.5 * u));
}

QPixmap Draw(ToolIcon which, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case ToolIcon::ScaleInfo: PaintScaleInfo(p, size); break;
    case ToolIcon::GuitarNeck: PaintNeck(p, size, false, false); break;
    case ToolIcon::AllScaleNotes: PaintNeck(p, size, true, true); break;
    case ToolIcon::Print: PaintPrint(p, size, false); break;
    case ToolIcon::PrintPreview: PaintPrint(p, size, true); break;
    default: PaintNeck(p, size, true, false); break;
    }
    return pm;
}

// A drawn icon, drawn at a size only when that size is first shown: the
// toolbar draws its one size, after the window has been laid out.
class CDrawnIconEngine : public QIconEngine {
public:
    explicit CDrawnIconEngine(ToolIcon which) : m_which(which) {}
    QIconEngine* clone() const override { return new CDrawnIconEngine(m_which); }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The drawing is square, on the shorter side: 24 by 16 gives 16, and an empty size gives
        // 1, so there is a pixmap to paint on.
        const int nSize = std::max(1, std::min(size.width(), size.height()));
        auto it = m_drawn.find(nSize);
        if (it == m_drawn.end())
            it = m_drawn.insert(nSize, Draw(m_which, nSize));
        if (mode == QIcon::Normal || !QApplication::style())
            return *it;
        // Just the normal look is cached; the style derives the others from it at each call.
        QStyleOption opt;
        return QApplication::style()->generatedIconPixmap(mode, *it, &opt);
    }
    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        pPainter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

private:
    ToolIcon m_which;
    QMap<int, QPixmap> m_drawn;
};

// While the program starts, the images read on a thread of their own.
const CToolIconsInBackground* g_pPrepared = nullptr;

// Whatever is not Open or Save gets the help image, so callers must pass one of those three. The
// thread and QtOwnIcon both build their paths here, because Image finds an image by comparing the
// whole path.
QString QtOwnImagePath(ToolIcon which, int nSize)
{
    const char* stem = which == ToolIcon::Open ? "open" : which == ToolIcon::Save ? "save" : "help";
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-%1-%2.png")
        .arg(QLatin1String(stem))
        .arg(nSize);
}

constexpr int kQtOwnSizes[] = {16, 32, 128};

// Qt's own icon for a toolbar button, the one its style gives where the
// desktop theme has none, read from Qt's resources without asking the theme:
// reading the theme's index and folders costs several milliseconds, which
// wait until the window is up. Null where Qt's resources lack it.
QIcon QtOwnIcon(ToolIcon which)
{
    QIcon icon;
    for (const int nSize : kQtOwnSizes) {
        const QString path = QtOwnImagePath(which, nSize);
        // Image waits for the thread if it is still decoding. A null result, whether nothing was
        // prepared or decoding failed, leads on to the resource itself.
        if (const QImage image = g_pPrepared ? g_pPrepared->Image(path) : QImage(); !image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
            continue;
        }
        // One missing size gives up the whole icon, even with others already added, and
        // MakeToolIcon turns to the style.
        if (!QFile::exists(path))
            return {};
        icon.addFile(path, QSize(nSize, nSize));
    }
    return icon;
}

QStyle::StandardPixmap StandardFallback(ToolIcon which)
{
    switch (which) {
    case ToolIcon::Open: return QStyle::SP_DialogOpenButton;
    case ToolIcon::Save: return QStyle::SP_DialogSaveButton;
    case ToolIcon::Help: return QStyle::SP_DialogHelpButton;
    // SP_CustomBase stands for no standard icon; Print and PrintPreview get it and are drawn.
    default: return QStyle::SP_CustomBase;
    }
}
}  // namespace

QIcon ThemedToolIcon(ToolIcon which)
{
    const char* name = ThemeName(which);
    return name ? QIcon::fromTheme(QString::fromLatin1(name)) : QIcon();
}

QIcon MakeToolIcon(ToolIcon which, bool bThemed)
{
    if (which == ToolIcon::App) {
        const QIcon app(QStringLiteral(":/icons/modora.svg"));
        // Rendering once shows whether the image can be used; if not, App has no theme name and
        // ends as the drawn neck with dots.
        if (!app.pixmap(32, 32).isNull())
            return app;
    }
    if (ThemeName(which)) {
        if (const QIcon themed = bThemed ? ThemedToolIcon(which) : QIcon(); !themed.isNull())
            return themed;
        const QStyle::StandardPixmap sp = StandardFallback(which);
        if (sp == QStyle::SP_CustomBase)
            return QIcon(new CDrawnIconEngine(which));
        // With bThemed false, Open, Save and Help try this before the style's icon, which may
        // itself consult the theme.
        if (!bThemed)
            if (const QIcon own = QtOwnIcon(which); !own.isNull())
                return own;
        return QApplication::style()->standardIcon(sp);
    }
    return QIcon(new CDrawnIconEngine(which));
}

// The task captures nothing, so it never touches this half-built object; share() lets the const
// Image read the result again and again.
CToolIconsInBackground::CToolIconsInBackground()
    : m_images(std::async(std::launch::async, [] {
          // The image formats' list first, which reading any image asks for;
          // its loader is Qt's own and guarded for use from any thread, and
          // so is reading Qt's resources.
          QImageReader::supportedImageFormats();
          std::vector<std::pair<QString, QImage>> images;
          for (const ToolIcon which : {ToolIcon::Open, ToolIcon::Save, ToolIcon::Help})
              for (const int nSize : kQtOwnSizes) {
                  const QString path = QtOwnImagePath(which, nSize);
                  images.emplace_back(path, QImage(path));
              }
          return images;
      }).share())
{
    g_pPrepared = this;
}

// The pointer is cleared only if it still names this object, so a later instance stays in use.
CToolIconsInBackground::~CToolIconsInBackground()
{
    if (g_pPrepared == this)
        g_pPrepared = nullptr;
    m_images.wait();
}

QImage CToolIconsInBackground::Image(const QString& path) const
{
    // Blocks until the thread is done; after that each call searches the same finished list.
    for (const auto& [readPath, image] : m_images.get())
        if (readPath == path)
            return image;
    return {};
}
