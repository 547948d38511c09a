/*
 * Turns opaque PNGs into JPEGs and repacks existing JPEGs, with libjpeg writing to memory in both
 * cases. PngToJpeg decodes to pixels, drops the alpha channel and passes tight RGB rows to
 * EncodeJpeg, while OptimizeJpeg works on the compressed data alone. Both ways give progressive
 * files with Huffman tables fitted to the picture.
 */
#include "tools/webassets/picture_convert.hpp"

// clang-format off
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace qw::webassets {
namespace {

struct StbFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

}  // namespace

// Rows must follow each other without padding, since the row address is computed from the width
// alone.
std::string EncodeJpeg(const unsigned char* rgb, int width, int height, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates and grows the memory itself. The final address and
    // length are stored by jpeg_finish_compress, so they are read only after it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above and would overwrite the quality and
    // coding choices made below, so this call sits between them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const auto stride = static_cast<std::size_t>(width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines advances next_scanline, which serves as the loop counter. At width
        // 100 the stride is 300, so row 2 starts at byte 600.
        JSAMPROW row = const_cast<unsigned char*>(rgb + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the output buffer; it is copied, then freed by
    // hand.
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

// Carries the quantised coefficients from the old file to the new one without decoding to pixels,
// so only the entropy coding changes.
std::string OptimizeJpeg(const std::string& bytes) {
    // libjpeg reports a bad file through error_exit, which must not return: it jumps back here.
    struct Errors {
        // Must stay the first member: error_exit casts the address of the manager back to Errors.
        jpeg_error_mgr mgr;
        jmp_buf back;
    };
    Errors errors{};
    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    in.err = jpeg_std_error(&errors.mgr);
    out.err = in.err;
    errors.mgr.error_exit = [](j_common_ptr cinfo) {
        std::longjmp(reinterpret_cast<Errors*>(cinfo->err)->back, 1);
    };
    errors.mgr.output_message = [](j_common_ptr) {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_create_decompress(&in);
    jpeg_create_compress(&out);
    // Set before any input is read, so that a bad header or stream lands here, with both libjpeg
    // objects already created and ready to be destroyed.
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_compress(&out);
        jpeg_destroy_decompress(&in);
        std::free(buffer);
        return {};
    }
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&in, TRUE);
    // The arrays live in memory owned by in, which therefore has to outlast the writing of out.
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
    jpeg_mem_dest(&out, &buffer, &size);
    // This also resets out to defaults, so the coding options have to follow it.
    jpeg_copy_critical_parameters(&in, &out);
    out.optimize_coding = TRUE;
    jpeg_simple_progression(&out);
    jpeg_write_coefficients(&out, coefficients);
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    std::string result(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    std::free(buffer);
    return result;
}

// There are three outcomes: error set, converted with the JPEG bytes, or neither, which tells the
// caller to keep the PNG.
PictureResult PngToJpeg(const std::string& pngFile, int quality) {
    PictureResult result;
    int w = 0;
    int h = 0;
    int channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds; a picture without alpha gets 255
    // there and passes the opacity test below.
    std::unique_ptr<unsigned char, StbFree> pixels(
        stbi_load(pngFile.c_str(), &w, &h, &channels, 4));
    if (!pixels) {
        result.error = std::string("cannot read the picture: ") + stbi_failure_reason();
        return result;
    }
    const auto count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<unsigned char> rgb(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = pixels.get() + i * 4;
        if (p[3] != 255) return result;  // transparency: stays a PNG
        rgb[i * 3] = p[0];
        rgb[i * 3 + 1] = p[1];
        rgb[i * 3 + 2] = p[2];
    }
    std::string jpeg = EncodeJpeg(rgb.data(), w, h, quality);
    std::error_code ec;
    const auto pngSize = std::filesystem::file_size(pngFile, ec);
    // Equal sizes keep the PNG. If the file size cannot be read, the JPEG is used without a
    // comparison.
    if (!ec && jpeg.size() >= pngSize) return result;  // a flat picture: the PNG is smaller
    result.converted = true;
    result.jpeg = std::move(jpeg);
    return result;
}

}  // namespace qw::webassets
