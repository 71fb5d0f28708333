#include "PictureSupport.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>

namespace brindel::pictures {

void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    // Pictures are drawn into images only; no display is ever needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no runtime folder, ...) are not the
    // command's business; a failure still reaches the caller as an error.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "brindel";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

int Fail(const char* reason, char* error, size_t errorSize) {
    if (error && errorSize > 0) std::snprintf(error, errorSize, "%s", reason);
    return 1;
}

int SendPng(const QImage& image, BrindelPngSink sink, void* context, char* error,
            size_t errorSize) {
    if (image.isNull()) return Fail("the picture is too large to draw", error, errorSize);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return Fail("the PNG could not be encoded", error, errorSize);
    sink(context, reinterpret_cast<const uint8_t*>(bytes.constData()),
         static_cast<size_t>(bytes.size()));
    return 0;
}

} // namespace brindel::pictures
