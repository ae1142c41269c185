// Any bytes, any length, as a settings file: the reader must refuse or take
// them without reading past the data, and a refusal must change nothing.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "document/Kivra01Doc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    CKivra01Doc doc;
    const QByteArray before = doc.Serialize();
    QString why;
    const bool ok = doc.Deserialize(bytes, &why);
    if (!ok && (doc.Serialize() != before || why.isEmpty()))
        std::abort();
    if (ok && size >= 100) {
        // What was taken is what a save writes back.
        if (doc.Serialize() != bytes.left(100))
            std::abort();
    }
    return 0;
}
