#!/usr/bin/env python3
"""Installs into a temporary prefix and checks every file that arrives: the
program with its sounds and help beside it, the commands, the samples, the
desktop entry and its icon, the metainfo, the MIME type as the desktop's
database reads it, the licence terms, changelog and manual pages Debian asks
for, and the thumbnailer turning a sample into its picture."""

import configparser
import filecmp
import fnmatch
import glob
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import installed
from drawing_file import Drawing

APP_ID = "org.pintora.Pintora"
DRAWING_TYPE = "application/x-pintora-drawing"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
# Installed gzip file -> the packaging source it holds.
COMPRESSED = {
    "share/doc/pintora/changelog.gz": "changelog",
    "share/man/man1/pintora.1.gz": "pintora.1",
    "share/man/man1/pintora-thumbnailer.1.gz": "pintora-thumbnailer.1",
}


def relative_files(root):
    found = set()
    for folder, _, names in os.walk(root):
        found.update(os.path.relpath(os.path.join(folder, n), root) for n in names)
    return found


def expected_files(source):
    """Installed path -> the source file it must equal (None: generated)."""
    files = {
        "bin/pintora": os.path.join(source, "packaging", "pintora.sh"),
        "bin/pintora-thumbnailer": None,
        "lib/pintora/pintora": None,
        "lib/pintora/start-in-drawings": os.path.join(source, "packaging", "start-in-drawings.sh"),
        "lib/pintora/PINTORA.HLP": os.path.join(source, "assets", "help", "PINTORA.HLP"),
        f"share/applications/{APP_ID}.desktop":
            os.path.join(source, "packaging", f"{APP_ID}.desktop"),
        f"share/metainfo/{APP_ID}.metainfo.xml": None,
        "share/mime/packages/pintora.xml": os.path.join(source, "packaging", "pintora-mime.xml"),
        "share/thumbnailers/pintora.thumbnailer":
            os.path.join(source, "packaging", "pintora.thumbnailer"),
        "share/doc/pintora/copyright": os.path.join(source, "packaging", "copyright"),
    }
    for installed_path, original in COMPRESSED.items():
        files[installed_path] = None
    for path in glob.glob(os.path.join(source, "assets", "sounds", "*.WAV")):
        files["lib/pintora/" + os.path.basename(path)] = path
    for folder, installed_folder, wanted in (
            ("assets/help/help-images", "lib/pintora/help-images", "*"),
            ("assets/drawings", "share/pintora/drawings", "*.[Pp][Tt][Nn]"),
            ("packaging/icons", "share/icons", "*")):
        for name in relative_files(os.path.join(source, folder)):
            if fnmatch.fnmatchcase(os.path.basename(name), wanted):
                files[os.path.join(installed_folder, name)] = os.path.join(source, folder, name)
    return files


def check_layout(prefix, source):
    expected = expected_files(source)
    present = relative_files(prefix)
    assert present == set(expected), \
        f"missing {sorted(set(expected) - present)}, unexpected {sorted(present - set(expected))}"
    for path, original in expected.items():
        if original:
            assert filecmp.cmp(os.path.join(prefix, path), original, shallow=False), \
                f"{path} differs from {original}"
    for command in ("bin/pintora", "bin/pintora-thumbnailer", "lib/pintora/pintora",
                    "lib/pintora/start-in-drawings"):
        assert os.access(os.path.join(prefix, command), os.X_OK), f"{command} cannot run"
    for sample in glob.glob(os.path.join(prefix, "share/pintora/drawings/*.PTN")):
        Drawing(sample)
    for path, original in COMPRESSED.items():
        with open(os.path.join(prefix, path), "rb") as f:
            packed = f.read()
        # gzip -9n: the best compression (XFL 2), no file name (flag 0x08) and no
        # time, so a rebuild gives the same package.
        assert packed[8] == 2, f"{path} is not compressed with gzip -9"
        assert packed[3] & 0x08 == 0 and packed[4:8] == bytes(4), f"{path} names its source"
        with open(os.path.join(source, "packaging", original), "rb") as f:
            assert gzip.decompress(packed) == f.read(), f"{path} is not packaging/{original}"


def check_changelog_version(prefix, build):
    """The changelog's newest entry is the version the package is built as."""
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        version = next(line.split("=", 1)[1].strip() for line in f
                       if line.startswith("CMAKE_PROJECT_VERSION:"))
    with gzip.open(os.path.join(prefix, "share/doc/pintora/changelog.gz"), "rt") as f:
        first = f.readline()
    assert first.startswith(f"pintora ({version}) "), f"changelog starts {first!r}, not {version}"


def identify(path):
    return subprocess.run(["identify", "-format", "%wx%h", path], capture_output=True,
                          text=True, check=True).stdout


def check_desktop_entry(prefix):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(prefix, f"share/applications/{APP_ID}.desktop"))
    desktop = entry["Desktop Entry"]
    assert desktop["Exec"] == "pintora %f"
    assert os.access(os.path.join(prefix, "bin", desktop["TryExec"]), os.X_OK)
    assert {"Education", "Art"} <= set(desktop["Categories"].split(";"))
    assert DRAWING_TYPE in desktop["MimeType"].split(";")
    icons = os.path.join(prefix, "share/icons/hicolor")
    for size in ICON_SIZES:
        png = os.path.join(icons, f"{size}x{size}/apps/{desktop['Icon']}.png")
        assert identify(png) == f"{size}x{size}", f"{png} is {identify(png)}"
    svg = os.path.join(icons, f"scalable/apps/{desktop['Icon']}.svg")
    assert identify(svg) == "32x32", svg


def check_metainfo(prefix):
    root = ElementTree.parse(os.path.join(prefix, f"share/metainfo/{APP_ID}.metainfo.xml")).getroot()
    assert root.findtext("id") == APP_ID
    assert root.findtext("launchable") == f"{APP_ID}.desktop"
    images = [image.text for image in root.iter("image")]
    assert images and all(url.startswith("https://") for url in images), images


def content_type(path, env):
    out = subprocess.run(["gio", "info", "-a", "standard::content-type", path], env=env,
                         capture_output=True, text=True, check=True).stdout
    return out.split("standard::content-type:")[1].strip()


def check_mime_type(prefix, work):
    """The desktop's MIME database, built from the installed description alone,
    knows a drawing by its name in any case and, without a name, by its start."""
    data = os.path.join(work, "data")
    shutil.copytree(os.path.join(prefix, "share/mime/packages"), os.path.join(data, "mime/packages"))
    env = dict(os.environ, XDG_DATA_DIRS=data, XDG_DATA_HOME=os.path.join(work, "nothing"))
    subprocess.run(["update-mime-database", os.path.join(data, "mime")], env=env, check=True)
    sample = sorted(glob.glob(os.path.join(prefix, "share/pintora/drawings/*.PTN")))[0]
    for name in ("cat.PTN", "dog.ptn", "Bird.Ptn", "no-extension"):
        path = os.path.join(work, name)
        shutil.copyfile(sample, path)
        assert content_type(path, env) == DRAWING_TYPE, f"{name}: {content_type(path, env)}"
    other = os.path.join(work, "letter")
    with open(other, "w") as f:
        f.write("Dear PTN\n")
    assert content_type(other, env) != DRAWING_TYPE


def check_thumbnailer_entry(prefix):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(prefix, "share/thumbnailers/pintora.thumbnailer"))
    thumbnailer = entry["Thumbnailer Entry"]
    assert thumbnailer["Exec"] == "pintora-thumbnailer -s %s %i %o"
    assert os.access(os.path.join(prefix, "bin", thumbnailer["TryExec"]), os.X_OK)
    assert thumbnailer["MimeType"].split(";")[0] == DRAWING_TYPE


def compare(metric, first, second):
    """ImageMagick's distance between two pictures (normalised for RMSE)."""
    done = subprocess.run(["compare", "-metric", metric, first, second, "null:"],
                          capture_output=True, text=True)
    assert done.returncode in (0, 1), done.stderr
    value = done.stderr.split()
    return float(value[1].strip("()")) if metric == "RMSE" else float(value[0])


def check_thumbnailer(prefix, work):
    """The installed thumbnailer's PNG is the sample's picture: pixel for pixel
    when the size asks for no shrinking, else shrunk to fit, close to what
    ImageMagick makes of the same picture and far from the picture upside down."""
    thumbnailer = os.path.join(prefix, "bin/pintora-thumbnailer")
    for sample in sorted(glob.glob(os.path.join(prefix, "share/pintora/drawings/*.PTN")))[:3]:
        picture = os.path.join(work, "picture.bmp")
        Drawing(sample).write_bmp(picture)
        width, height = (int(v) for v in identify(picture).split("x"))
        for size in (4096, 128, 48):
            png = os.path.join(work, f"thumbnail-{size}.png")
            subprocess.run([thumbnailer, "-s", str(size), sample, png], check=True)
            if size >= max(width, height):
                assert identify(png) == f"{width}x{height}", identify(png)
                assert compare("AE", png, picture) == 0, f"{sample}: not the picture"
                continue
            shown = identify(png)
            across, down = (int(v) for v in shown.split("x"))
            scale = size / max(width, height)
            assert max(across, down) == size and abs(across - width * scale) < 1 \
                and abs(down - height * scale) < 1, f"{width}x{height} at {size} gave {shown}"
            expected = os.path.join(work, f"expected-{size}.png")
            flipped = os.path.join(work, f"flipped-{size}.png")
            subprocess.run(["convert", picture, "-resize", shown + "!", expected], check=True)
            subprocess.run(["convert", expected, "-flip", flipped], check=True)
            near, far = compare("RMSE", png, expected), compare("RMSE", png, flipped)
            print(f"{os.path.basename(sample)} at {size}: {near:.3f} from the picture, "
                  f"{far:.3f} from it upside down")
            assert near < 0.08 and near < far / 2, f"{sample} at {size}: {near} vs {far}"


def main():
    build, source = sys.argv[1], sys.argv[2]
    prefix = installed.install(build)
    work = tempfile.mkdtemp(prefix="pintora-install-")
    try:
        check_layout(prefix, source)
        check_changelog_version(prefix, build)
        check_desktop_entry(prefix)
        check_metainfo(prefix)
        check_thumbnailer_entry(prefix)
        assert glob.glob(os.path.join(prefix, "share/pintora/drawings/*.PTN")), \
            "no sample drawings installed"
        check_mime_type(prefix, work)
        check_thumbnailer(prefix, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        shutil.rmtree(prefix, ignore_errors=True)
    print("install layout: ok")


if __name__ == "__main__":
    main()
