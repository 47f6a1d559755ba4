#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into OUT/TARGET/: small files of
each kind the target reads, made by sox, ImageMagick or by hand here.

usage: make-seeds.py OUT [TONALUX_CLI]

With TONALUX_CLI (the tool, built) the command-line seeds also set every
control of every tab to the value the tool lists for it.
"""
import base64
import math
import os
import struct
import subprocess
import sys

CONVERT = "/usr/bin/convert"  # ImageMagick's, not a stand-in earlier on the PATH


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


# --- sounds -----------------------------------------------------------------

def chunk(tag, body, declared=None):
    size = len(body) if declared is None else declared
    return tag + struct.pack("<I", size) + body + (b"\0" if len(body) % 2 else b"")


def riff(*chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt(tag, channels, rate, bits, extra=b""):
    align = channels * bits // 8
    # The byte rate wraps as in a 32-bit field.
    return struct.pack("<HHIIHH", tag, channels, rate, rate * align % 2**32, align, bits) + extra


def extensible(channels, rate, bits, sub_format):
    guid = struct.pack("<H", sub_format) + bytes.fromhex("000000001000800000aa00389b71")
    extra = struct.pack("<HHI", 22, bits, 3 if channels == 2 else 4) + guid
    return fmt(0xFFFE, channels, rate, bits, extra)


def tone16(frames, channels):
    return b"".join(struct.pack("<h", int(8000 * math.sin(i * (c + 1) / 3)))
                    for i in range(frames) for c in range(channels))


def hand_made_wavs(folder):
    pcm16 = fmt(1, 1, 8000, 16)
    cases = {
        "mono16.wav": riff(chunk(b"fmt ", pcm16), chunk(b"data", tone16(40, 1))),
        "stereo16.wav": riff(chunk(b"fmt ", fmt(1, 2, 11025, 16)), chunk(b"data", tone16(30, 2))),
        "mono8.wav": riff(chunk(b"fmt ", fmt(1, 1, 8000, 8)), chunk(b"data", bytes(range(0, 255, 5)))),
        "four8.wav": riff(chunk(b"fmt ", fmt(1, 4, 8000, 8)), chunk(b"data", bytes(range(64)))),
        "extensible16.wav": riff(chunk(b"fmt ", extensible(2, 8000, 16, 1)), chunk(b"data", tone16(20, 2))),
        "extensible-float.wav": riff(chunk(b"fmt ", extensible(1, 8000, 32, 3)),
                                     chunk(b"data", struct.pack("<8f", *[0.1 * i for i in range(8)]))),
        "chunks-before-data.wav": riff(chunk(b"fmt ", pcm16), chunk(b"LIST", b"INFOISFT\3\0\0\0ab"),
                                       chunk(b"fact", struct.pack("<I", 9)), chunk(b"data", tone16(9, 1))),
        "data-before-format.wav": riff(chunk(b"data", tone16(12, 1)), chunk(b"fmt ", pcm16)),
        "odd-data.wav": riff(chunk(b"fmt ", fmt(1, 1, 8000, 8)), chunk(b"data", b"\x10\x80\xf0"),
                             chunk(b"JUNK", b"xy")),
        "truncated.wav": riff(chunk(b"fmt ", pcm16)) + b"data" + struct.pack("<I", 1000) + tone16(10, 1),
        "rate-zero.wav": riff(chunk(b"fmt ", fmt(1, 1, 0, 16)), chunk(b"data", tone16(8, 1))),
        "huge-rate.wav": riff(chunk(b"fmt ", fmt(1, 2, 0xFFFFFFFF, 16)), chunk(b"data", tone16(8, 2))),
        "adpcm.wav": riff(chunk(b"fmt ", fmt(2, 1, 8000, 4)), chunk(b"data", bytes(32))),
        # A 45-byte G.721 file that libsndfile decodes to more samples than it has bytes.
        "g721.wav": base64.b64decode("UklGRiYAAABXQVZFZm10IBAAAABAAAEAQB8AAIA+AAAAEAIAZGF0YQIAAOgD"),
    }
    for name, data in cases.items():
        write(folder, name, data)


def sox_sounds(folder):
    tone = ["sox", "-n", "-r", "8000", "-c", "2"]
    synth = ["synth", "0.02", "sine", "440", "sine", "660"]
    made = {
        "pcm24.wav": ["-b", "24"],
        "pcm32.wav": ["-b", "32", "-e", "signed-integer"],
        "float32.wav": ["-b", "32", "-e", "floating-point"],
        "float64.wav": ["-b", "64", "-e", "floating-point"],
        "alaw.wav": ["-e", "a-law"],
        "ulaw.wav": ["-e", "u-law"],
        "ima-adpcm.wav": ["-e", "ima-adpcm"],
        "ms-adpcm.wav": ["-e", "ms-adpcm"],
        "unsigned8.wav": ["-b", "8", "-e", "unsigned-integer"],
        "tone.aiff": ["-b", "16"],
        "tone.aifc": ["-b", "32", "-e", "floating-point"],
        "tone.flac": ["-b", "16"],
        "tone24.flac": ["-b", "24"],
        "tone.ogg": [],
        "tone.au": ["-b", "16"],
        "tone.caf": ["-b", "16"],
        "tone.w64": ["-b", "16"],
        "tone.voc": ["-b", "16"],
        "tone.sf": ["-b", "16"],
        "tone.sph": ["-b", "16"],
        "tone.paf": ["-b", "16"],
        "tone.mat4": ["-b", "16"],
    }
    for name, options in made.items():
        run(*tone, *options, os.path.join(folder, name), *synth)
    run("sox", "-n", "-r", "8000", "-c", "3", "-b", "16", os.path.join(folder, "three.flac"),
        "synth", "0.02", "sine", "440", "sine", "660", "sine", "880")
    run("sox", "-n", "-r", "44100", "-c", "1", "-b", "16", os.path.join(folder, "mono.flac"),
        "synth", "0.01", "sine", "1000")


def sounds(root, here):
    wav = os.path.join(root, "fuzz_wav_reader")
    sound = os.path.join(root, "fuzz_sound_file")
    for folder in (wav, sound):
        os.makedirs(folder, exist_ok=True)
        hand_made_wavs(folder)
        sox_sounds(folder)
    with open(os.path.join(here, "..", "tests", "data", "signals", "sine.mp3"), "rb") as f:
        write(sound, "tone.mp3", f.read())


# --- pictures ---------------------------------------------------------------

def bmp(width, height, bits, pixels, compression=0, palette=b"", masks=b""):
    """A BMP with the 40-byte header; a negative height stores the top row first."""
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       len(palette) // 4, 0)
    offset = 14 + len(info) + len(masks) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + masks + palette + pixels


def padded(row):
    return row + b"\0" * (-len(row) % 4)


def hand_made_bmps(folder):
    grey16 = b"".join(bytes((i * 17, i * 17, i * 17, 0)) for i in range(16))
    rgb = lambda x, y: (x * 40 % 256, y * 60 % 256, 128)
    cases = {
        "top-down24.bmp": bmp(5, -3, 24, b"".join(padded(b"".join(bytes(rgb(x, y)) for x in range(5)))
                                                 for y in range(3))),
        # 16 bits a pixel: 5-5-5 by default, 5-6-5 by bit fields.
        "bits16-555.bmp": bmp(3, 2, 16, b"".join(padded(b"".join(struct.pack("<H", (x * 10) << 5 | y * 31)
                                                               for x in range(3))) for y in range(2))),
        "bits16-565.bmp": bmp(3, 2, 16, b"".join(padded(b"".join(struct.pack("<H", (x * 20) << 5 | y * 31 << 11)
                                                               for x in range(3))) for y in range(2)),
                              3, masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F)),
        # RLE4: a run, an absolute run, end of line, a delta, end of picture.
        "bits4rle.bmp": bmp(8, 3, 4, bytes((4, 0x12, 0, 4, 0x34, 0x56, 0, 0, 6, 0x78, 0, 2, 1, 1, 2, 0xAB, 0, 1)),
                            2, grey16),
        "bits8rle-delta.bmp": bmp(6, 3, 8, bytes((3, 9, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 2, 1, 4, 5, 0, 1)),
                                  1, grey16 * 16),
    }
    for name, data in cases.items():
        write(folder, name, data)


def pictures(root):
    folder = os.path.join(root, "fuzz_picture_loader")
    os.makedirs(folder, exist_ok=True)
    colour = ["-size", "7x5", "gradient:red-blue", "-fill", "yellow", "-draw", "point 3,2"]
    grey = ["-size", "9x4", "gradient:black-white"]
    many = ["-size", "12x8", "plasma:", "-seed", "1"]
    made = {
        "bits1.bmp": colour + ["-type", "bilevel", "BMP3:"],
        "bits4.bmp": colour + ["-colors", "12", "-type", "Palette", "BMP3:"],
        "bits8.bmp": many + ["-colors", "60", "-type", "Palette", "-compress", "None", "BMP3:"],
        "bits8rle.bmp": many + ["-colors", "60", "-type", "Palette", "-compress", "RLE", "BMP3:"],
        "bits24.bmp": colour + ["-type", "TrueColor", "BMP3:"],
        "bits32.bmp": colour + ["-alpha", "on", "-type", "TrueColorAlpha", "BMP:"],
        "os2.bmp": colour + ["-colors", "8", "-type", "Palette", "BMP2:"],
        "grey1.png": grey + ["-define", "png:color-type=0", "-define", "png:bit-depth=1", "PNG:"],
        "grey4.png": grey + ["-define", "png:color-type=0", "-define", "png:bit-depth=4", "PNG:"],
        "grey8.png": grey + ["-define", "png:color-type=0", "-define", "png:bit-depth=8", "PNG:"],
        "grey16.png": grey + ["-define", "png:color-type=0", "-define", "png:bit-depth=16", "PNG:"],
        "rgb8.png": colour + ["-define", "png:color-type=2", "PNG24:"],
        "rgb16.png": colour + ["-define", "png:color-type=2", "PNG48:"],
        "palette.png": colour + ["-colors", "10", "PNG8:"],
        "grey-alpha.png": grey + ["-alpha", "on", "-define", "png:color-type=4", "PNG:"],
        "rgba8.png": colour + ["-alpha", "on", "-define", "png:color-type=6", "PNG32:"],
        "rgba16.png": colour + ["-alpha", "on", "-define", "png:color-type=6", "PNG64:"],
        "interlaced.png": colour + ["-interlace", "PNG", "PNG24:"],
        "interlaced-palette.png": colour + ["-colors", "6", "-interlace", "PNG", "PNG8:"],
        "baseline.jpg": colour + ["-quality", "80", "-interlace", "none", "JPEG:"],
        "baseline444.jpg": colour + ["-sampling-factor", "1x1", "-interlace", "none", "JPEG:"],
        "progressive.jpg": colour + ["-quality", "70", "-interlace", "Plane", "JPEG:"],
        "grey.jpg": grey + ["-colorspace", "Gray", "JPEG:"],
        "cmyk.jpg": colour + ["-colorspace", "CMYK", "JPEG:"],
        "restarts.jpg": ["-size", "24x16", "gradient:green-white", "-define", "jpeg:restart-interval=1", "JPEG:"],
    }
    for name, options in made.items():
        run(CONVERT, *options[:-1], options[-1] + os.path.join(folder, name))
    hand_made_bmps(folder)
    # The window's load path: the first byte picks .bmp, .jpg, .png or .JPEG.
    source = os.path.join(root, "fuzz_picture_source")
    kinds = {".bmp": 0, ".jpg": 1, ".png": 2}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        write(source, name, bytes([kinds[os.path.splitext(name)[1]]]) + data)


# --- block files, curves, settings, texts -----------------------------------

def block_file(values, start=0.0, step=1.0, domain=0, size=None, header_size=32):
    count = len(values) if size is None else size
    header = b"BLOW" + struct.pack("<iiddBB", count, header_size, start, step, domain, 0) + b"\0\0"
    return header + b"\0" * (header_size - 32 if header_size > 32 else 0) + struct.pack("<%dd" % len(values), *values)


def blocks(root):
    cases = {
        "empty.env": block_file([]),
        "one.env": block_file([0.5]),
        "ramp11.env": block_file([i / 10 for i in range(11)], 0.0, 0.1),
        "curve100.env": block_file([abs(math.sin(i / 9)) for i in range(100)]),
        "outside.env": block_file([-1.0, 2.0, 1e300, -0.0, 0.25]),
        "spectrum.env": block_file([1.0, 0.0, 0.5, 0.5], 0.0, 0.5, 1),
        "power.env": block_file([4.0, 1.0, 0.0, 0.0], 0.0, 1.0, 2),
        "long-header.env": block_file([0.1, 0.2, 0.3], header_size=48),
        "short-data.env": block_file([0.1, 0.2], size=9),
        "negative-size.env": block_file([0.3], size=-4),
        "not-a-number.env": block_file([float("nan"), float("inf"), 0.5]),
        "header-only.env": block_file([])[:32],
    }
    for target in ("fuzz_block_file", "fuzz_curve_file"):
        for name, data in cases.items():
            write(os.path.join(root, target), name, data)
    for name, text in {"grid.txt": "0.75", "comma.txt": "0,5", "word.txt": "half"}.items():
        write(os.path.join(root, "fuzz_curve_file"), name, text)


SETTINGS = {
    "fourie.ini": "[Fourie]\nFourieRange=80\nFourieSizes=3\nFourieLog=yes\nFourColors=no\n"
                  "InvFourieSampling=22050\n",
    "every-kind.ini": "[Misc]\nPauseEdit=1.5\nModeRadio=2\nAutoPlayCheckBox=no\nMorphStyleComboBox=1\n"
                      "SpeedButton1=0\n[Threads]\nThreadFreqBar=7\nThreadAmplBar=-3\nThreadSizes=1\n"
                      "[Model]\nFormulaeEdit=sin(2*pi*440*t)*exp(-t)\nModelTypes=4\n"
                      "[Filters]\nFrontSmoothEdit1=3\nSmoothFilterSynchroCheck=yes\nFiltSmoothDir=1\n",
    "window.ini": "[Window]\nLeft=10\nTop=20\nWidth=900\nHeight=700\nTab=Envelopes\n"
                  "[Envelopes]\nEnvPackEdit=4\nEnvSizeCombo=2\n",
    "applications.ini": "[Image Applications]\n1=/usr/bin/gimp\n2=\"/opt/My Paint/paint\" --open %f\n"
                        "[Wave Applications]\n1=audacity\n3=skipped\n",
    "empty-lists.ini": "[Image Applications]\n[Wave Applications]\n",
    "odd.ini": "; comment\n[ Fourie ]\n  FourieRange = 12 \nFourieRange=13\n[Fourie]\nFourieSizes=-1\n"
               "[Musical]\r\nMusicalPack=99999999999999999999\r\nMusicalLog=maybe\r\n[Vibro\nVibrSizes==2\n",
    "common.ini": "[Common]\nUpdateAddress=http://localhost/\n[Shuffle]\nShuffleMinEdit=??\n",
}

NUMBERS = ["0", "12", "-7", "+3", "1.5", "1,5", " 42 ", "1e10", "-2.5E-3", "1e400", "0x1F", "nan", "inf",
           "", "3.", ".5", "1.2.3", "99999999999", "-2147483648"]

PROGRAMS = ["gimp", "/usr/bin/gimp", "gimp %f", "\"/opt/My Editor/edit\" --open %f", "'a b' c d",
            "x\\ y", "\"unterminated", "  ", "audacity --file=%f --new", "'it\\'s' %f %f"]

# Commands of the tool as NUL-separated arguments.
COMMANDS = [
    ["--tab", "Fourie", "--set", "FourieRange=80", "--set", "FourieSizes=#3", "in.wav", "--out", "out.bmp"],
    ["--tab", "Inverse Fourie", "--set", "SpeedButton1=0", "--set", "InvFourieLog=yes", "--set", "ModeRadio=1",
     "pic.bmp", "--out", "s.wav"],
    ["--list-controls", "Filters", "--set", "FiltersPageControl=Median", "--set", "FiltMedianXEdit=3"],
    ["--tab", "Models", "--set", "ModelTypes=#2", "--set", "FormulaeEdit=sin(t)", "--out", "m.wav"],
    ["--tab", "Threads", "--set", "ThreadFreqBar=5", "--threads", "4", "p.bmp", "--out", "t.wav"],
    ["--tab", "Convolution", "--batch", "--yes", "a.wav", "b.wav"],
    ["--tab", "Envelopes", "a.wav", "--out", "a.bmp", "--out2", "b.bmp", "--channel", "right"],
    ["--tab", "Morphing", "--curve", "MorphCurve=c.env", "a.bmp", "b.bmp", "--out", "m.bmp"],
    ["--tab", "Stereo", "--settings", "s.ini", "--", "-left.wav", "right.wav", "--out", "st.wav"],
    ["--list-tabs"],
    ["--help"],
]


def texts(root, cli):
    for name, text in SETTINGS.items():
        write(os.path.join(root, "fuzz_settings"), name, text)
        write(os.path.join(root, "fuzz_window_settings"), name, text)
    for i, text in enumerate(NUMBERS):
        write(os.path.join(root, "fuzz_numbers"), "%02d" % i, text)
    for i, text in enumerate(PROGRAMS):
        write(os.path.join(root, "fuzz_program_command"), "%02d" % i, text)
    commands = list(COMMANDS)
    if cli:
        commands += every_control_commands(cli)
    for i, args in enumerate(commands):
        write(os.path.join(root, "fuzz_command_line"), "%02d" % i, "\0".join(args))
    batches = {
        "sounds": (1, "a.wav\nA.WAV\nsub/a.wav\n../b.wav\n.wav\na_P.wav"),
        "pictures-two-results": (4 | 2, "x.bmp\nx.jpg\ndeep/er/x.png\nx_L_A.bmp"),
        "pictures": (0, "pic.bmp\npic\n.hidden\nname.with.dots.bmp\nsub/../pic.jpg"),
    }
    for name, (config, lines) in batches.items():
        write(os.path.join(root, "fuzz_batch_names"), name, bytes([config]) + lines.encode())


def every_control_commands(cli):
    """For each tab, a command that sets each of its controls to its listed value."""
    tabs = subprocess.run([cli, "--list-tabs"], check=True, capture_output=True, text=True).stdout.splitlines()
    commands = []
    for tab in tabs:
        listing = subprocess.run([cli, "--list-controls", tab], check=True, capture_output=True, text=True).stdout
        args = ["--tab", tab]
        for line in listing.splitlines():
            name, _kind, value = (line.split("\t") + ["", ""])[:3]
            args += ["--set", name + "=" + value]
        commands.append(args + ["source", "--out", "result"])
    return commands


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    root = sys.argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    sounds(root, here)
    pictures(root)
    blocks(root)
    texts(root, sys.argv[2] if len(sys.argv) == 3 else None)


if __name__ == "__main__":
    main()
