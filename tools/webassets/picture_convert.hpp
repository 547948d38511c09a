#pragma once
// Pictures for the web: an opaque PNG becomes a JPEG, which the game loads under the same
// resource path ("book/chapter1/level1/a" finds a.png or a.jpg); pictures with transparency
// stay PNG. JPEGs are recoded losslessly into smaller files.
#include <string>

namespace qw::webassets {

struct PictureResult {
    bool converted = false;  // false: keep the PNG (it has transparency, or is no smaller)
    std::string jpeg;        // the JPEG's bytes when converted
    std::string error;       // set when the file is not a readable PNG
};

// quality 1..100.
PictureResult PngToJpeg(const std::string& pngFile, int quality);

// The same JPEG, losslessly made smaller (optimised Huffman tables, progressive scans): the
// same pixels decode from it. Empty when bytes are not a JPEG libjpeg reads.
std::string OptimizeJpeg(const std::string& bytes);

// The JPEG of width x height RGB pixels (3 bytes each, rows top to bottom).
std::string EncodeJpeg(const unsigned char* rgb, int width, int height, int quality);

}  // namespace qw::webassets
