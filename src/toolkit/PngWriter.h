#pragma once
// Writes an image as a PNG: 8-bit grey when every pixel is grey, else 24-bit
// RGB. Bands of rows are filtered and compressed on the thread pool and
// joined into one zlib stream, so the file does not depend on the number of
// threads. False when the file cannot be written.
#include <QImage>
#include <string>

bool WritePng(const QImage& image, const std::string& path);
