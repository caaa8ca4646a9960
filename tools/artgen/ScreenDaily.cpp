// The daily login reward: the guide character (also the guide of the shop, battle and lottery
// tips), the calendar title plate, the four small gift boxes and the big day-5 box with its
// glow and its "day 5" tag, the opened lid, and the day plate behind the big box.
#include "ScreenRewards.h"

#include "ScreenCritters.h"
#include "ScreenKit.h"

#include <cmath>

namespace art::rewards {

namespace {

// Calendar page; the game writes the title at (102, 96) from the lower left.
void calendar(cairo_t* cr, double w, double h) {
    roundedRect(cr, 6, 14, w - 12, h - 20, 14);
    kit::fillOutlinedGradient(cr, pal::white, pal::paper, 3.5);
    cairo_save(cr);
    roundedRect(cr, 6, 14, w - 12, h - 20, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 14, w, 22);
    kit::fillGradient(cr, pal::red.lighter(0.25), pal::red.darker(0.15));
    cairo_new_path(cr);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 7; ++col) {
            roundedRect(cr, 22 + col * 24, 88 + row * 18, 16, 12, 3);
            setColor(cr, row == 0 && col < 5 ? hex(0xf3c0a8) : pal::paperDark, 0.8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    roundedRect(cr, 6, 14, w - 12, h - 20, 14);
    kit::strokeLine(cr, 3.5);
    for (double x : {40.0, w - 40}) {
        roundedRect(cr, x - 5, 4, 10, 22, 5);
        kit::fillOutlinedGradient(cr, pal::metal.lighter(0.4), pal::metalDark, 2);
    }
}

void glowBehindBox(cairo_t* cr, double w, double h) {
    kit::glow(cr, w / 2, h / 2, w / 2, pal::yellow, 0.7);
    kit::rays(cr, w / 2, h / 2, 24, w / 2, 16, pal::yellow.lighter(0.4), 0.9, 8);
}

// A tag tied to the big box on days 1 to 4: it opens on day 5.
void dayFiveTag(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 6, 6);
    cairo_curve_to(cr, 14, 16, 10, 22, 20, 26);
    kit::strokeLine(cr, 2.5, pal::outline);
    polygon(cr, {{16, 18}, {w - 6, 12}, {w - 4, h - 6}, {18, h - 4}, {8, h / 2 + 4}});
    kit::fillOutlinedGradient(cr, pal::paper.lighter(0.4), pal::paperDark, 2.5);
    ellipse(cr, 17, h / 2 + 4, 3, 3);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    kit::Lettering style;
    style.size = 18;
    style.top = pal::red.lighter(0.15);
    style.bottom = pal::red.darker(0.25);
    style.outline = 0;
    style.shadow = false;
    style.maxWidth = w - 34;
    kit::letters(cr, "DAY 5", (w + 22) / 2, h / 2 + 4, style);
}

void openedLid(cairo_t* cr, double w, double h) {
    kit::rays(cr, w / 2, h, 10, h, 10, pal::yellow.lighter(0.4), 0.7, -90 + 9);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.45);
    cairo_rotate(cr, -0.25);
    roundedRect(cr, -w * 0.4, -h * 0.16, w * 0.8, h * 0.32, 5);
    kit::fillOutlinedGradient(cr, pal::red.lighter(0.35), pal::red.darker(0.1), 2.5);
    cairo_rectangle(cr, -w * 0.08, -h * 0.16, w * 0.16, h * 0.32);
    kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.2), pal::gold, 2);
    cairo_restore(cr);
    kit::sparkle(cr, w * 0.18, h * 0.2, 8);
    kit::sparkle(cr, w * 0.85, h * 0.3, 10);
    kit::sparkle(cr, w * 0.6, h * 0.08, 6);
}

void dayPlate(cairo_t* cr, double w, double h) {
    kit::woodFrame(cr, 2, 2, w - 4, h - 4, 14, 22, 901);
    // A cloth inset with a scatter of stars, and a ribbon at the bottom for the day caption.
    roundedRect(cr, 18, 18, w - 36, h - 36, 12);
    kit::fillGradient(cr, hex(0x5e9ad0), hex(0x2f5e98));
    kit::strokeLine(cr, 2.5);
    kit::Dice dice(902);
    for (int i = 0; i < 18; ++i) {
        double x = dice.range(30, w - 30), y = dice.range(28, h - 80);
        star(cr, x, y, dice.range(3, 7), 1.6, 5);
        setColor(cr, pal::white, 0.55);
        cairo_fill(cr);
    }
    kit::ribbon(cr, w / 2, h - 35, w * 0.62, 42, pal::red);
}

}  // namespace

void registerDaily() {
    frame(Sheet::NewYear, "DailyReward1.png", 260, 280, [](cairo_t* cr, double w, double h) {
        critters::beaver(cr, w * 0.48, h - 8, h - 14, critters::BeaverPose::Point);
    });
    frame(Sheet::NewYear, "DailyReward5.png", 210, 140, calendar);
    frame(Sheet::NewYear, "DailyReward8.png", 92, 84, [](cairo_t* cr, double w, double h) {
        kit::giftBox(cr, 4, 20, w - 8, h - 22, pal::red, pal::yellow);
    });
    frame(Sheet::NewYear, "DailyReward7.png", 138, 104, [](cairo_t* cr, double w, double h) {
        kit::giftBox(cr, 6, 26, w - 12, h - 28, hex(0x7a4fc4), pal::yellow);
        kit::sparkle(cr, w - 14, 30, 9);
    });
    frame(Sheet::NewYear, "DailyReward3.png", 240, 240, glowBehindBox);
    frame(Sheet::NewYear, "DailyReward4.png", 72, 44, dayFiveTag);
    frame(Sheet::NewYear, "DailyReward6.png", 100, 70, openedLid);
    // The day caption goes at (245, 35) from the plate's lower left, below the big box.
    file("Shop_Images3.png", 490, 260, dayPlate);
}

}  // namespace art::rewards
