// What both pictures need: a Qt GUI application for fonts (made once,
// offscreen), and a finished image handed to the caller's sink as PNG.
#pragma once

#include "PictureApi.h"

#include <QImage>

namespace brindel::pictures {

void EnsureGuiApplication();

// 0 when the PNG was handed over; 1 with the reason in error otherwise.
int SendPng(const QImage& image, BrindelPngSink sink, void* context, char* error, size_t errorSize);

// 1 with the reason in error.
int Fail(const char* reason, char* error, size_t errorSize);

} // namespace brindel::pictures
