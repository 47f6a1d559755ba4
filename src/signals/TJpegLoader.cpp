/*
 * Loads a decoder module at run time and decodes pictures through the one function looked up in
 * it. The module calls back twice over: for the pixel memory, once it knows the size, and to
 * spread its jobs over the thread pool. LoadJpegLibrary must have found the module before Decode
 * can give a bitmap; until then Decode returns null.
 */
#include "signals/TJpegLoader.h"

#include "core/ThreadPool.h"
#include "toolkit/Bitmap.h"
#include "toolkit/PictureLimits.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <exception>

const char* const kDecoderModuleName = "tonalux_picture_decoder.so";

TJpegLoader::~TJpegLoader()
{
    Close();
}

bool TJpegLoader::Open(const std::string& path)
{
    // Closing first means a failed Open leaves no module open, not even the earlier one.
    Close();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return false;
    auto decode = reinterpret_cast<TDecodePictureFn>(dlsym(module, kDecodePictureSymbol));
    if (!decode) {
        dlclose(module);
        return false;
    }
    m_hModule = module;
    m_decode = decode;
    return true;
}

void TJpegLoader::Close()
{
    if (m_hModule)
        dlclose(m_hModule);
    // m_decode points into the module's code, so both are cleared together; a second Close then
    // does nothing.
    m_hModule = nullptr;
    m_decode = nullptr;
}

namespace {

// The bitmap the module decodes into, made once it knows the size.
struct TDecodeTarget {
    std::unique_ptr<TBitmap> bitmap = std::make_unique<TBitmap>();
    std::exception_ptr fault;
};

std::uint32_t* DecodeTargetPixels(void* context, int width, int height)
{
    auto& target = *static_cast<TDecodeTarget*>(context);
    // An exception is kept in the target instead of passing through the module's frames; Decode
    // rethrows it once the module has returned.
    try {
        target.bitmap->SetSizeForOverwrite(width, height);
        // The module writes the rows as one run of pixels.
        if (target.bitmap->Image().bytesPerLine() != static_cast<qsizetype>(width) * 4)
            return nullptr;
        return target.bitmap->ScanLine(0);
    } catch (...) {
        target.fault = std::current_exception();
        return nullptr;
    }
}

void RunOnPool(void*, int count, TPictureJobFn run, void* job)
{
    ThreadPool().ParallelFor(0, count, [run, job](int index, int) { run(job, index); });
}

} // namespace

std::unique_ptr<TBitmap> TJpegLoader::Decode(const unsigned char* data, std::size_t size) const
{
    if (!m_decode)
        return nullptr;
    TDecodeTarget target;
    int width = 0;
    int height = 0;
    const TPictureTarget callbacks{&DecodeTargetPixels, &RunOnPool, &target};
    const int result = m_decode(data, size, &callbacks, &width, &height);
    // Tested before the result code, so that a failed allocation reaches the caller as its own
    // exception rather than as a null bitmap.
    if (target.fault)
        std::rethrow_exception(target.fault);
    if (result == kPictureTooLarge)
        throw EPictureTooLarge(width, height);
    if (result != 0)
        return nullptr;
    return std::move(target.bitmap);
}

namespace {

std::string ProgramFolder()
{
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    const std::string exe(path, static_cast<std::size_t>(n));
    // Keeps the trailing slash, so a file name can be appended directly: "/usr/bin/app" gives
    // "/usr/bin/".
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
    // The result is not needed: after a failure IsJpegAvailable returns false.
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
