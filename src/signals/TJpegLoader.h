#pragma once
// The picture decoder module (JPEG, PNG), opened once at start-up and freed at
// the end. Missing module: pictures other than BMP cannot be loaded.
#include "signals/decoder/PictureDecoder.h"

#include <cstddef>
#include <memory>
#include <string>

class TBitmap;

class TJpegLoader {
public:
    TJpegLoader() = default;
    TJpegLoader(const TJpegLoader&) = delete;
    TJpegLoader& operator=(const TJpegLoader&) = delete;
    ~TJpegLoader();

    // Opens the module file at path (a plain name is looked up by the system);
    // false, and nothing open, when it or its functions are missing.
    bool Open(const std::string& path);
    void Close();
    bool IsAvailable() const { return m_decode != nullptr; }
    // A new 32-bit bitmap decoded from the size bytes of a picture file, or
    // null. Throws EPictureTooLarge above the bound, and the bitmap's
    // Exception when its memory cannot be had.
    std::unique_ptr<TBitmap> Decode(const unsigned char* data, std::size_t size) const;

private:
    void* m_hModule = nullptr;
    TDecodePictureFn m_decode = nullptr;
};

// The one loader of the program.
TJpegLoader& JpegLoader();
// Opens the module: beside the running program, then in the installed library
// folder relative to it, then by its plain name.
void LoadJpegLibrary();
void FreeJpegLibrary();
bool IsJpegAvailable();
// The module's file name.
extern const char* const kDecoderModuleName;
