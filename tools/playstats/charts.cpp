/*
 * Draws two kinds of bar chart with cairo and saves them as PNG: upright bars over grouped levels,
 * and horizontal bars with one row per item. Each drawing loads its fonts, creates a surface and
 * context, attaches the fonts, and has Sheet paint background, title and legend before the data
 * goes on top. The fonts must be attached before Sheet runs, because the text helpers find them
 * through the context. At the end the context is destroyed, then Write saves and destroys the
 * surface, and the fonts go last. Missing or non-finite values are skipped as bars.
 */
#include "tools/playstats/charts.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qw::playstats {
namespace {

const ChartColour kPaper = ChartColour::Hex(0xfbf0d6);
const ChartColour kInset = ChartColour::Hex(0xead3a2);
const ChartColour kEdge = ChartColour::Hex(0xb48a52);
const ChartColour kInk = ChartColour::Hex(0x4a2c17);
const ChartColour kWarning = ChartColour::Hex(0xc42a22);
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void SetColour(cairo_t* cr, const ChartColour& c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// The chart's two faces, read with FreeType for the time of one drawing (cairo's own font
// lookup would go through fontconfig, whose caches outlive the program). A face that cannot be
// read leaves cairo's default in its place.
class ChartFonts {
  public:
    // If FreeType does not start, the library stays null and both loads return null, so the chart
    // is still drawn, with cairo's default font.
    ChartFonts() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
        regular_ = Load(kRegularFont);
        bold_ = Load(kBoldFont);
    }
    // Runs after the drawing has destroyed its context and surface. Dropping our references may
    // not free the faces, since cairo's caches can still hold them; resetting those caches does,
    // and only then may the FreeType library close. The reset needs all other cairo objects to be
    // gone as well.
    ~ChartFonts() {
        for (cairo_font_face_t* face : {regular_, bold_})
            if (face) cairo_font_face_destroy(face);
        // The faces go when cairo lets go of them; FreeType after its faces.
        cairo_debug_reset_static_data();
        if (library_) FT_Done_FreeType(library_);
    }
    ChartFonts(const ChartFonts&) = delete;
    ChartFonts& operator=(const ChartFonts&) = delete;

    // Makes the faces the ones Font() sets on cr.
    void Attach(cairo_t* cr) { cairo_set_user_data(cr, &key_, this, nullptr); }
    // Returns null when nothing was attached to this context; Font() copes with that.
    static const ChartFonts* Of(cairo_t* cr) {
        return static_cast<const ChartFonts*>(cairo_get_user_data(cr, &key_));
    }
    cairo_font_face_t* face(bool bold) const { return bold ? bold_ : regular_; }

  private:
    // Ties the lifetime of the FreeType face to the cairo face. Once the user data is set, cairo
    // calls FT_Done_Face when it drops the face, so nobody else may free it. If setting it fails,
    // both are released here, the cairo face first because it refers to the other.
    cairo_font_face_t* Load(const char* file) {
        FT_Face ft = nullptr;
        if (!library_ || FT_New_Face(library_, file, 0, &ft) != 0) return nullptr;
        cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
        static cairo_user_data_key_t key;
        if (cairo_font_face_set_user_data(face, &key, ft, [](void* f) {
                FT_Done_Face(static_cast<FT_Face>(f));
            }) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face);
            FT_Done_Face(ft);
            return nullptr;
        }
        return face;
    }

    // Cairo identifies user data by the key's address, so its content does not matter, but there
    // must be one shared object.
    static inline cairo_user_data_key_t key_;
    FT_Library library_ = nullptr;
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
};

// A missing face leaves the one last set on the context in use; the size is set either way.
void Font(cairo_t* cr, double size, bool bold = false) {
    const ChartFonts* fonts = ChartFonts::Of(cr);
    if (cairo_font_face_t* face = fonts ? fonts->face(bold) : nullptr)
        cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
}

enum class Align { Left, Centre, Right };

// Text with its baseline at y.
void Text(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Alignment uses the advance, not the inked width, so spaces at the ends count. A text 40 wide
    // and centred at 100 starts at 80.
    const double dx = align == Align::Left     ? 0
                      : align == Align::Centre ? -e.x_advance / 2
                                               : -e.x_advance;
    cairo_move_to(cr, x + dx, y);
    cairo_show_text(cr, text.c_str());
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

// Only builds the path; the caller fills or strokes it. The radius is limited to half the shorter
// side, so the corners cannot overlap. The new sub-path keeps cairo from joining an earlier point
// to the first arc, and the arcs run clockwise on screen because y points down.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A step of 1, 2 or 5 times a power of ten giving about `count` ticks up to top.
double TickStep(double top, int count) {
    // Written as a negation so that NaN is caught along with zero and negative tops, none of which
    // has a usable logarithm.
    if (!(top > 0)) return 1;
    // For a top of 108 and 5 ticks, raw is 21.6 and power is 10. 1 x 10 and 2 x 10 are too small,
    // so the step is 50.
    const double raw = top / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

std::string Number(double v, const std::string& unit) {
    char text[32];
    // Values that are whole up to rounding noise print without decimals, others with one: 3 and
    // 2.5.
    if (std::fabs(v - std::round(v)) < 1e-9)
        std::snprintf(text, sizeof text, "%.0f", v);
    else
        std::snprintf(text, sizeof text, "%.1f", v);
    return text + unit;
}

// The sheet every chart is drawn on, its title and its legend.
void Sheet(cairo_t* cr, int width, int height, const std::string& title,
           const std::vector<BarSeries>& series) {
    SetColour(cr, kPaper);
    cairo_paint(cr);
    RoundedRect(cr, 3, 3, width - 6, height - 6, 18);
    cairo_set_line_width(cr, 4);
    SetColour(cr, kEdge);
    cairo_stroke(cr);
    SetColour(cr, kInk);
    Font(cr, 26, true);
    Text(cr, title, 28, 44, Align::Left);
    Font(cr, 16);
    double x = width - 28;
    // The legend is laid out from the right edge leftwards, so the series are walked backwards to
    // read in their own order. For each, x first moves left by the label, then by the swatch and
    // its gap, then by the space before the next entry.
    for (auto it = series.rbegin(); it != series.rend(); ++it) {
        x -= TextWidth(cr, it->label);
        SetColour(cr, kInk);
        Text(cr, it->label, x, 40, Align::Left);
        x -= 26;
        RoundedRect(cr, x, 26, 18, 18, 4);
        SetColour(cr, it->colour);
        cairo_fill_preserve(cr);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        x -= 22;
    }
}

// Takes over the surface and destroys it whether or not the file was written. Cairo keeps an
// earlier surface error in the surface itself, so a surface that could not be created is also
// reported here. The error text is only touched on failure.
bool Write(cairo_surface_t* surface, const std::string& png, std::string& error) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = "writing '" + png + "' failed (" + cairo_status_to_string(status) + ")";
    return false;
}

// The highest value the axis has to reach, counting range tops and the reference line. Values 3
// and 5 in one group need 8 when stacked and 5 side by side. Missing or non-finite values count as
// 0, and so does an empty chart.
double DataTop(const LevelBarChart& chart) {
    double top = 0;
    const std::size_t groups = chart.groupLabels.size();
    for (std::size_t g = 0; g < groups; ++g) {
        double stack = 0;
        for (const BarSeries& s : chart.series) {
            const double v = g < s.values.size() && std::isfinite(s.values[g]) ? s.values[g] : 0;
            stack = chart.stacked ? stack + v : std::max(stack, v);
        }
        top = std::max(top, stack);
        if (g < chart.ranges.size() && chart.ranges[g])
            top = std::max(top, chart.ranges[g]->second);
    }
    if (chart.reference) top = std::max(top, *chart.reference);
    return top;
}

}  // namespace

bool DrawLevelBarChart(const LevelBarChart& chart, int width, int height, const std::string& png,
                       std::string& error) {
    // Declared before the cairo objects and alive until the function returns, so the faces outlast
    // every use of them.
    ChartFonts fonts;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    fonts.Attach(cr);
    Sheet(cr, width, height, chart.title, chart.series);

    const double left = 86, right = width - 28, top = 70, bottom = height - 64;
    // A given maximum is used as it is; otherwise 8 percent of headroom is added above the data,
    // so 100 becomes 108.
    const double axisTop = chart.maxValue ? *chart.maxValue : DataTop(chart) * 1.08;
    const double step = std::max(TickStep(axisTop, 5), chart.wholeTicks ? 1.0 : 0.0);
    // Rounds the axis up to a whole number of steps: 108 with step 50 ends at 150. The small
    // subtraction keeps a top that already lies on a tick from gaining another step. Taking at
    // least one step keeps Y() from dividing by zero when all values are 0.
    const double yMax = std::max(step, std::ceil(axisTop / step - 1e-9) * step);
    const auto Y = [&](double v) { return bottom - (bottom - top) * v / yMax; };

    // The grid and the axis numbers.
    Font(cr, 14);
    cairo_set_line_width(cr, 1);
    // The tolerance keeps the top grid line when repeated adding has drifted slightly above yMax.
    for (double v = 0; v <= yMax + 1e-9; v += step) {
        SetColour(cr, kInset);
        cairo_move_to(cr, left, Y(v));
        cairo_line_to(cr, right, Y(v));
        cairo_stroke(cr);
        SetColour(cr, kInk);
        Text(cr, Number(v, chart.unit), left - 10, Y(v) + 5, Align::Right);
    }

    const std::size_t groups = chart.groupLabels.size();
    const double slot = groups ? (right - left) / static_cast<double>(groups) : 0;
    // Stacked series share one column. At least one side is counted, so a chart without series
    // does not divide by zero.
    const std::size_t sides = chart.stacked ? 1 : std::max<std::size_t>(chart.series.size(), 1);
    const double barWidth = slot * 0.72 / static_cast<double>(sides);
    // Below 16 pixels per group the labels would run together, so only some are drawn.
    const bool everyLabel = slot >= 16;
    for (std::size_t g = 0; g < groups; ++g) {
        // The bars fill 72 percent of the slot, leaving 14 percent free on each side.
        const double x0 = left + slot * static_cast<double>(g) + slot * 0.14;
        double stack = 0;
        for (std::size_t s = 0; s < chart.series.size(); ++s) {
            const BarSeries& series = chart.series[s];
            if (g >= series.values.size() || !std::isfinite(series.values[g])) continue;
            const double v = series.values[g];
            const double x = chart.stacked ? x0 : x0 + barWidth * static_cast<double>(s);
            // Side by side, stack stays 0 and each bar starts on the axis. Stacked, it starts
            // where the previous one ended.
            const double y0 = Y(stack), y1 = Y(stack + v);
            if (chart.stacked) stack += v;
            // This test comes after the stack has grown, so a segment too thin to draw still lifts
            // those above it.
            if (y0 - y1 < 0.5) continue;
            cairo_rectangle(cr, x, y1, barWidth, y0 - y1);
            SetColour(cr, series.colour);
            cairo_fill_preserve(cr);
            SetColour(cr, kInk, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        if (g < chart.ranges.size() && chart.ranges[g]) {
            // 0.14 + 0.36 puts the range line in the middle of the slot; its end caps are half as
            // wide as the bars together.
            const double cx = x0 + slot * 0.36;
            SetColour(cr, kInk);
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, cx, Y(chart.ranges[g]->first));
            cairo_line_to(cr, cx, Y(chart.ranges[g]->second));
            for (double v : {chart.ranges[g]->first, chart.ranges[g]->second}) {
                cairo_move_to(cr, cx - slot * 0.18, Y(v));
                cairo_line_to(cr, cx + slot * 0.18, Y(v));
            }
            cairo_stroke(cr);
        }
        // Testing g == 0 first avoids reading before the start of sectionOf, which must have an
        // entry for every group. In a crowded chart the first group of a section and every fifth
        // group overall keep their labels.
        const bool firstOfSection = g == 0 || chart.sectionOf[g] != chart.sectionOf[g - 1];
        if (everyLabel || firstOfSection || (g + 1) % 5 == 0) {
            SetColour(cr, kInk);
            Font(cr, 12);
            Text(cr, chart.groupLabels[g], left + slot * (static_cast<double>(g) + 0.5),
                 bottom + 16, Align::Centre);
        }
    }

    // Sections: a divider before each and its name centred under its groups.
    for (std::size_t g = 0; g < groups;) {
        // Finds the run of neighbouring groups with the same section. The run holds at least group
        // g, so the outer loop always advances. A section that returns later gets a second divider
        // and name.
        std::size_t end = g;
        while (end < groups && chart.sectionOf[end] == chart.sectionOf[g]) ++end;
        const double x0 = left + slot * static_cast<double>(g);
        const double x1 = left + slot * static_cast<double>(end);
        SetColour(cr, kEdge);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, x0, top);
        cairo_line_to(cr, x0, bottom + 24);
        cairo_stroke(cr);
        SetColour(cr, kInk);
        Font(cr, 15, true);
        // A negative section number becomes a huge one here and fails the size test, so it is left
        // unnamed like any other unknown section.
        const std::size_t section = static_cast<std::size_t>(chart.sectionOf[g]);
        if (section < chart.sections.size())
            Text(cr, chart.sections[section], (x0 + x1) / 2, bottom + 44, Align::Centre);
        g = end;
    }
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, left, bottom);
    cairo_line_to(cr, right, bottom);
    cairo_stroke(cr);

    if (chart.reference) {
        const double y = Y(*chart.reference);
        SetColour(cr, kWarning);
        cairo_set_line_width(cr, 2);
        const double dash[] = {10, 6};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
        cairo_stroke(cr);
        // Dashes stay set on the context, so they are switched off for whatever is stroked next.
        cairo_set_dash(cr, nullptr, 0, 0);
        Font(cr, 14, true);
        Text(cr, chart.referenceLabel, right - 6, y - 7, Align::Right);
    }

    // The context goes first, since Write gives up the surface and the font clean-up expects no
    // live cairo objects.
    cairo_destroy(cr);
    return Write(surface, png, error);
}

bool DrawItemBarChart(const ItemBarChart& chart, int width, const std::string& png,
                      std::string& error) {
    const double rowHeight = 34, top = 78, labelWidth = 330;
    // The height follows from the rows: three items give 78 + 102 + 40 = 220 pixels.
    const int height =
        static_cast<int>(top + rowHeight * static_cast<double>(chart.items.size()) + 40);
    ChartFonts fonts;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    fonts.Attach(cr);
    Sheet(cr, width, height, chart.title, chart.series);

    double maxValue = chart.maxValue.value_or(0);
    if (!chart.maxValue)
        for (const BarSeries& s : chart.series)
            for (double v : s.values)
                if (std::isfinite(v)) maxValue = std::max(maxValue, v);
    // With no data, or nothing above zero, the scale would be 0 and the bar widths would divide by
    // it.
    maxValue = std::max(maxValue, 1e-9);
    // The bars start after the label column, and the 90 pixels on the right leave room for the
    // number behind the longest bar.
    const double left = 28 + labelWidth, right = width - 90;
    const std::size_t sides = std::max<std::size_t>(chart.series.size(), 1);
    const double barHeight = rowHeight * 0.7 / static_cast<double>(sides);
    for (std::size_t i = 0; i < chart.items.size(); ++i) {
        const double y = top + rowHeight * static_cast<double>(i);
        // Every other row is shaded, starting with the first, to lead the eye from label to bar.
        if (i % 2 == 0) {
            cairo_rectangle(cr, 12, y, width - 24, rowHeight);
            SetColour(cr, kInset, 0.45);
            cairo_fill(cr);
        }
        SetColour(cr, kInk);
        Font(cr, 15);
        Text(cr, chart.items[i], left - 12, y + rowHeight * 0.62, Align::Right);
        for (std::size_t s = 0; s < chart.series.size(); ++s) {
            const BarSeries& series = chart.series[s];
            if (i >= series.values.size() || !std::isfinite(series.values[i])) continue;
            const double v = series.values[i];
            // The bars of one item share the middle 70 percent of its row: with two series each is
            // 11.9 pixels high.
            const double by = y + rowHeight * 0.15 + barHeight * static_cast<double>(s);
            const double w = (right - left) * v / maxValue;
            // A bar under half a pixel is not drawn, but its number still is, so a zero can be
            // told from a missing value, which gets neither.
            if (w >= 0.5) {
                cairo_rectangle(cr, left, by, w, barHeight);
                SetColour(cr, series.colour);
                cairo_fill_preserve(cr);
                SetColour(cr, kInk, 0.8);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            SetColour(cr, kInk);
            Font(cr, 12);
            Text(cr, Number(v, chart.unit), left + w + 6, by + barHeight * 0.8, Align::Left);
        }
    }
    cairo_destroy(cr);
    return Write(surface, png, error);
}

}  // namespace qw::playstats
