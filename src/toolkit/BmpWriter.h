#pragma once
// Writes an image as a Windows BMP: 24 bits per pixel, uncompressed, rows
// bottom-up padded to four bytes. False when the file cannot be written.
#include <QImage>
#include <string>

bool WriteBmp24(const QImage& image, const std::string& path);
