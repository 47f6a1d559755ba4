#include "signals/TJpegLoader.h"

#include "core/ThreadPool.h"
#include "toolkit/Bitmap.h"
#include "toolkit/PictureLimits.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>

const char* const kDecoderModuleName = "tonalux_picture_decoder.so";

TJpegLoader::~TJpegLoader()
{
    Close();
}

bool TJpegLoader::Open(const std::string& path)
{
    Close();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return false;
    auto decode = reinterpret_cast<TDecodePictureFn>(dlsym(module, kDecodePictureSymbol));
    auto release = reinterpret_cast<TFreePictureFn>(dlsym(module, kFreePictureSymbol));
    if (!decode || !release) {
        dlclose(module);
        return false;
    }
    m_hModule = module;
    m_decode = decode;
    m_free = release;
    return true;
}

void TJpegLoader::Close()
{
    if (m_hModule)
        dlclose(m_hModule);
    m_hModule = nullptr;
    m_decode = nullptr;
    m_free = nullptr;
}

std::unique_ptr<TBitmap> TJpegLoader::Decode(const unsigned char* data, std::size_t size) const
{
    if (!m_decode)
        return nullptr;
    unsigned char* decoded = nullptr;
    int width = 0;
    int height = 0;
    const int result = m_decode(data, size, &decoded, &width, &height);
    if (result == kPictureTooLarge)
        throw EPictureTooLarge(width, height);
    if (result != 0)
        return nullptr;
    // Released by the module however this ends, also when the bitmap cannot be made.
    const std::unique_ptr<unsigned char, TFreePictureFn> pixels(decoded, m_free);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSizeForOverwrite(width, height);
    // Rows on the pool: the copy is bound by memory, and its pages are new.
    std::vector<std::uint32_t*> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = bitmap->ScanLine(y);
    ThreadPool().ParallelFor(0, height, [&](int y, int) {
        const unsigned char* p = pixels.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
        std::uint32_t* row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x, p += 3)
            row[x] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    });
    return bitmap;
}

namespace {

std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    const std::string exe(path, static_cast<std::size_t>(n));
    return exe.substr(0, exe.rfind('/') + 1);
}

} // namespace

TJpegLoader& JpegLoader()
{
    static TJpegLoader loader;
    return loader;
}

void LoadJpegLibrary()
{
    const std::string folder = ProgramFolder();
    if (!folder.empty()) {
        if (JpegLoader().Open(folder + kDecoderModuleName) ||
            JpegLoader().Open(folder + TONALUX_DECODER_DIR_FROM_BIN + "/" + kDecoderModuleName))
            return;
    }
    JpegLoader().Open(kDecoderModuleName);
}

void FreeJpegLibrary()
{
    JpegLoader().Close();
}

bool IsJpegAvailable()
{
    return JpegLoader().IsAvailable();
}
