#pragma once
// The picture files the program takes as sources: BMP always, JPEG and PNG
// when the decoder module is there.
#include <string>

// Whether path ends in the extension of a picture the program can load, in any case.
bool HasPictureExtension(const std::string& path);

// The file dialog's filter for picture sources.
std::string PictureSourceFilter();
