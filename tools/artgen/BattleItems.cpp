// The battle items on the field: the item pictures themselves, the freezer that drops and
// opens, its snowflakes, the lightning bolt, the road block in its three states, the gas
// clouds and the arming mine.
#include "Art.h"
#include "BattleArt.h"
#include "BattleField.h"
#include "BattleShapes.h"

#include <cmath>
#include <string>

namespace art {

namespace {
const Rgb fridgeWhite = hex(0xe9f6ff);
const Rgb fridgeInside = hex(0xa9dcf5);
const Rgb frost = hex(0xd8f3ff);
const Rgb snowBlue = hex(0x5ab8ef);
const Rgb sandbag = hex(0xc9ad7a);
const Rgb gasGreen = hex(0xb5d85a);
const Rgb gasDeep = hex(0x8fb83a);

// The door line and the handle lengths follow the height, while the margins are fixed. At the 78
// px height used by fallingFridge the line is 26.5 below the top and the upper handle ends at 24.
// Below a height of about 62 that handle would cross the line.
void fridgeBody(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x, y, w, h, 10);
    fillOutlined(cr, fridgeWhite, 3);
    cairo_move_to(cr, x, y + h * 0.34);
    cairo_line_to(cr, x + w, y + h * 0.34);
    outlineStroke(cr, 2.5);
    roundedRect(cr, x + w - 14, y + 10, 6, h * 0.18, 3);
    fillFlatOutlined(cr, pal::metal, 1.8);
    roundedRect(cr, x + w - 14, y + h * 0.42, 6, h * 0.3, 3);
    fillFlatOutlined(cr, pal::metal, 1.8);
    shine(cr, x + 12, y + 12, 9, 0.7);
}

void snowflake(cairo_t* cr, double cx, double cy, double r, double line) {
    for (int i = 0; i < 3; ++i) {
        // The quarter turn puts the first pair of arms upright; the other two follow at 60 degree
        // steps.
        double a = i * M_PI / 3 + M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_line_to(cr, cx - std::cos(a) * r, cy - std::sin(a) * r);
        for (double s : {-1.0, 1.0}) {
            double bx = cx + s * std::cos(a) * r * 0.55, by = cy + s * std::sin(a) * r * 0.55;
            for (double side : {-0.6, 0.6}) {
                // On the far half of the line (s = -1) half a turn is added, so the twigs lean
                // away from the centre on both arms. Their tips reach about 0.84 r, short of the
                // arm's end.
                double ba = a + (s > 0 ? 0 : M_PI) + side;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + std::cos(ba) * r * 0.35, by + std::sin(ba) * r * 0.35);
            }
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // cairo_stroke empties the path, so a copy is kept for the second pass. Appending copies its
    // data, which is why it can be destroyed at once. The blue left showing on each side is 0.6 of
    // the line width.
    cairo_path_t* path = cairo_copy_path(cr);
    setColor(cr, snowBlue);
    cairo_set_line_width(cr, line * 2.2);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// The freezer falling: door shut, frost trailing up behind it.
void fallingFridge(cairo_t* cr, double w, double h) {
    // In the 80 px wide picture the streaks are at x 24, 40 and 56, the middle one 6 px longer.
    // They are drawn before the body, which starts at y 20 and hides the middle one's lower end.
    for (int i = 0; i < 3; ++i) {
        double x = w * (0.3 + 0.2 * i);
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x, 18 + (i % 2) * 6);
        setColor(cr, pal::white, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    fridgeBody(cr, 10, 20, w - 20, h - 26);
    snowflake(cr, w / 2 - 6, h * 0.66, 10, 2);
}

// The landed freezer with its door thrown open and cold pouring out. Its frost patch
// ("Fridge2.png") lies behind it, centred on its bottom middle.
void openFridge(cairo_t* cr, double w, double h) {
    // The cabinet is centred, with 22 % of the width free on either side. The door takes up 18 %
    // of it on the left, so widening the cabinet or the door pushes the door out of the picture.
    double bx = w * 0.22, by = 14, bw = w * 0.56, bh = h - 20;
    glowEllipse(cr, bx + bw / 2, by + bh * 0.5, bw * 0.8, bh * 0.6, frost, 0.8);
    roundedRect(cr, bx, by, bw, bh, 10);
    fillOutlined(cr, fridgeWhite, 3);
    roundedRect(cr, bx + 7, by + 7, bw - 14, bh - 14, 6);
    fillFlatOutlined(cr, fridgeInside, 2);
    for (double sy : {0.38, 0.66}) {
        cairo_move_to(cr, bx + 8, by + bh * sy);
        cairo_line_to(cr, bx + bw - 8, by + bh * sy);
        setColor(cr, pal::white, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // ice cubes on the shelves
    for (int i = 0; i < 3; ++i) {
        // The cubes are 11 high and start 11 above the first shelf, so they stand exactly on it.
        // Moving the 0.38 of the shelf means moving it here too.
        roundedRect(cr, bx + 12 + i * 14, by + bh * 0.38 - 11, 11, 11, 2.5);
        fillFlatOutlined(cr, pal::ice.lighter(0.3), 1.4);
    }
    // the open door on the left, seen edge-on
    polygon(cr, {{bx, by + 2}, {bx - w * 0.18, by + 10}, {bx - w * 0.18, by + bh - 4}, {bx, by + bh}});
    // A slightly darker white keeps the door apart from the cabinet it touches.
    fillOutlined(cr, fridgeWhite.darker(0.08), 3);
    roundedRect(cr, bx - w * 0.16, by + bh * 0.35, 5, bh * 0.22, 2.5);
    fillFlatOutlined(cr, pal::metal, 1.5);
    // icicles on the top edge and cold mist
    for (int i = 0; i < 5; ++i) {
        // The five icicles are spread evenly from 8 inside the left edge to 8 inside the right
        // one, their tips alternating between 12 and 17 below the top.
        double x = bx + 8 + i * (bw - 16) / 4;
        polygon(cr, {{x - 4, by + 1}, {x + 4, by + 1}, {x, by + 12 + (i % 2) * 5}});
        fillFlatOutlined(cr, frost, 1.2);
    }
    glowEllipse(cr, bx + bw * 0.7, by + 10, bw * 0.6, 16, pal::white, 0.8);
    glowEllipse(cr, bx - 6, by + bh * 0.7, 18, 24, pal::white, 0.6);
    snowflake(cr, bx + bw + 6, by + 18, 7, 1.6);
}

void frostPatch(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
    fillOutlined(cr, frost, 2.5);
    ellipse(cr, w / 2, h / 2 - 2, w * 0.36, h * 0.26);
    setColor(cr, pal::white, 0.7);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // The remainder runs 0, 2, 1 and repeats, scattering the crystals over three heights
        // without a random source: in a 44 px high picture y is 17.6, 28.6 and 23.1. The 0.25 in
        // front makes the sum floating point, so the division does not truncate.
        double x = w * (0.14 + 0.14 * i), y = h * (0.4 + 0.25 * ((i * 5) % 3) / 2.0);
        polygon(cr, {{x - 5, y}, {x, y - 7}, {x + 5, y}, {x, y + 3}});
        fillFlatOutlined(cr, pal::ice.lighter(0.2), 1.2);
    }
}

// A road block: striped barrier on sand bags, more broken in each damage state.
void roadBlock(cairo_t* cr, double w, double h, int damage) {
    double ground = h - 8;
    ellipse(cr, w / 2, ground, w * 0.45, 7);
    setColor(cr, pal::black, 0.25);
    cairo_fill(cr);
    // sand bags, two rows (one bag lost at each damage state)
    int bags = 0;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            // Counted before the tests below, so a bag keeps its number when others are left out:
            // 1 to 4 in the lower row, 5 to 7 in the upper. Damage 1 drops bag 7; damage 2 drops
            // 2, 5 and 7 and leaves 1, 3, 4 and 6.
            ++bags;
            if (damage >= 1 && bags == 7) continue;
            if (damage >= 2 && (bags == 5 || bags == 2)) continue;
            // Bags are 0.22 of the width apart, and the upper row is shifted by half of that to
            // sit over the gaps.
            double x = w * 0.17 + i * w * 0.22 + row * w * 0.11, y = ground - 10 - row * 18;
            ellipse(cr, x, y, w * 0.13, 11);
            fillOutlined(cr, sandbag.darker(0.06 * ((i + row) % 2)), 2.5);
            cairo_move_to(cr, x - 8, y - 3);
            cairo_line_to(cr, x + 8, y - 4);
            setColor(cr, pal::outline, 0.35);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    // legs and barrier board
    double boardY = ground - 62;
    for (double x : {w * 0.2, w * 0.76}) {
        roundedRect(cr, x, boardY + 6, 8, 40, 2);
        fillOutlined(cr, pal::woodDark, 2);
    }
    // From here the origin is the middle of the board, so it tilts about its centre and its
    // stripes and cracks tilt with it. The positive angle lowers the right end, by about 10 px at
    // damage 2 in a 110 px wide picture. The legs are already drawn and stay upright.
    cairo_save(cr);
    cairo_translate(cr, w / 2, boardY + 10);
    cairo_rotate(cr, damage == 0 ? 0 : (damage == 1 ? 0.08 : 0.22));
    double bw = w * 0.86, bh = 22;
    roundedRect(cr, -bw / 2, -bh / 2, bw, bh, 4);
    fillOutlined(cr, pal::white, 2.5);
    // This inner save is for the clip alone; its restore drops the clip but keeps the tilt for the
    // outline and the cracks.
    cairo_save(cr);
    roundedRect(cr, -bw / 2, -bh / 2, bw, bh, 4);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        double x = -bw / 2 - 10 + i * 20;
        polygon(cr, {{x, bh / 2}, {x + 10, bh / 2}, {x + 20, -bh / 2}, {x + 10, -bh / 2}});
        setColor(cr, pal::red);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    roundedRect(cr, -bw / 2, -bh / 2, bw, bh, 4);
    outlineStroke(cr, 2.5);
    if (damage >= 1) {
        // cracks and a splintered corner
        cairo_move_to(cr, -6, -bh / 2);
        cairo_line_to(cr, 0, -2);
        cairo_line_to(cr, -4, 3);
        cairo_line_to(cr, 3, bh / 2);
        outlineStroke(cr, 2);
    }
    if (damage >= 2) {
        polygon(cr, {{bw / 2 - 26, -bh / 2 - 1}, {bw / 2 + 1, -bh / 2 - 1}, {bw / 2 + 1, bh / 2 + 1}, {bw / 2 - 14, 2}});
        // CLEAR makes the pixels transparent, including what was drawn behind the corner, so the
        // break shows the battlefield and not a painted patch. OVER has to be set again before the
        // next stroke, or that stroke would erase too.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The cut took the outline of that corner with it, so the broken edge gets a new one along
        // the same points.
        cairo_move_to(cr, bw / 2 - 26, -bh / 2);
        cairo_line_to(cr, bw / 2 - 14, 2);
        cairo_line_to(cr, bw / 2, bh / 2);
        outlineStroke(cr, 2.5);
        cairo_move_to(cr, -bw / 3, -bh / 2);
        cairo_line_to(cr, -bw / 3 + 6, 0);
        cairo_line_to(cr, -bw / 3 + 1, bh / 2);
        outlineStroke(cr, 2);
    }
    // Back to upright picture coordinates, so that the splinters below are placed on the ground
    // and not on the tilted board.
    cairo_restore(cr);
    if (damage >= 2) {
        // a few splinters on the ground
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, w * (0.3 + 0.22 * i), ground - 2);
            cairo_rotate(cr, -0.4 + i * 0.5);
            roundedRect(cr, -7, -2, 14, 4, 1.5);
            fillFlatOutlined(cr, i == 1 ? pal::red : pal::white, 1.4);
            cairo_restore(cr);
        }
    }
}

// A poison cloud: round puffs heaped in two rows, one outline around them all, lighter swirls
// inside and a few bubbles.
void gasCloud(cairo_t* cr, double w, double h, std::uint32_t seed) {
    // Only adds the puffs to the path; the caller fills them. Each call starts a new Jitter from
    // the same seed, so both passes get the same puffs and differ only by grow. A generator shared
    // between the calls would pull the outline and the fill apart.
    auto puffs = [&](double grow) {
        Jitter j(seed);
        const int bottom = 5, top = 3;
        for (int i = 0; i < bottom + top; ++i) {
            bool upper = i >= bottom;
            int k = upper ? i - bottom : i;
            // The middle of the k-th of n equal parts: the five lower puffs get 0.1, 0.3, 0.5, 0.7
            // and 0.9, which puts them at 18 % to 82 % of the width.
            int n = upper ? top : bottom;
            double t = (k + 0.5) / n;
            double r = (upper ? h * 0.27 : h * 0.22) * j.range(0.85, 1.1);
            double x = upper ? w * (0.25 + 0.5 * t) : w * (0.1 + 0.8 * t);
            double y = upper ? h * 0.38 : h * 0.64 + j.range(-4, 4);
            ellipse(cr, x, y, r + grow, r * 0.92 + grow);
        }
    };
    glowEllipse(cr, w / 2, h * 0.55, w * 0.5, h * 0.5, gasGreen, 0.45);
    // The cloud is painted solid into a group and made translucent as a whole at the end. Drawing
    // each layer at 0.9 directly would let the dark silhouette show through the green. The glow
    // stays outside the group.
    cairo_push_group(cr);
    puffs(2.5);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    // The same puffs without the extra 2.5 cover the dark shape except for a rim of that width. As
    // they are filled as one path, no lines appear where puffs overlap.
    puffs(0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    Rgb top = gasGreen.lighter(0.35), bottom = gasDeep;
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // swirls
    Jitter j(seed + 5);
    for (int i = 0; i < 3; ++i) {
        double x = w * (0.25 + 0.25 * i), y = h * (0.5 + j.range(-0.08, 0.08)), r = h * 0.12;
        // A swirl is one line: this arc sweeps 234 degrees, and cairo links its end to the start
        // of the next, smaller arc, which turns back through half a circle.
        cairo_arc(cr, x, y, r, M_PI * 0.9, M_PI * 2.2);
        cairo_arc_negative(cr, x + r * 0.4, y, r * 0.55, M_PI * 0.2, M_PI * 1.2);
        setColor(cr, gasGreen.lighter(0.55), 0.9);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 4; ++i) {
        // The bubbles go on with the generator used for the swirls, so one more or one fewer range
        // call above moves them all.
        double x = j.range(w * 0.15, w * 0.85), y = j.range(h * 0.3, h * 0.75), r = j.range(3, 6);
        ellipse(cr, x, y, r, r);
        fillFlatOutlined(cr, gasDeep.darker(0.1), 1.4);
        shine(cr, x - r * 0.3, y - r * 0.3, r * 0.5, 0.8);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.9);
}
}  // namespace

// The loops below capture their index by value, so each drawing keeps its own number even if it is
// called after the loop has ended.
void registerItems() {
    beginFamily("items");
    for (int item = 0; item <= 8; ++item) {
        frame(Sheet::Game, "Props" + std::to_string(item) + ".png", 90, 90, [item](cairo_t* cr, double w, double h) {
            // At 90 px the item is drawn at size 86.4, which leaves a margin of 1.8 px on each
            // side.
            drawItemPicture(cr, item, w / 2, h / 2, w * 0.96);
        });
    }
    frame(Sheet::Game, "Fridge0.png", 80, 104, fallingFridge);
    frame(Sheet::Game, "Fridge1.png", 116, 110, openFridge);
    frame(Sheet::Game, "Fridge2.png", 170, 44, frostPatch);
    // The radius of 10 plus 2.2 for half the blue line stays inside the 13 px half width. The
    // smaller flake below reaches about 8.8 of its 10.
    frame(Sheet::Game, "Fridge3.png", 26, 26, [](cairo_t* cr, double w, double h) { snowflake(cr, w / 2, h / 2, w / 2 - 3, 2); });
    frame(Sheet::Game, "Fridge4.png", 20, 20, [](cairo_t* cr, double w, double h) { snowflake(cr, w / 2, h / 2, w / 2 - 3, 1.6); });
    for (int i = 0; i < 3; ++i) {
        // anchored on its left end and stretched to reach the creature: 266 px at scale 1
        frame(Sheet::Game, "Lightning" + std::to_string(i) + ".png", 266, 44, [i](cairo_t* cr, double w, double h) {
            bolt(cr, 4, h / 2, w - 4, h / 2, 11, h * 0.36, 60 + i, 1.35);
            Jitter j(70 + i);
            // The side branch starts at 30, 50 or 70 % of the length and ends 40 px further right,
            // 14 px below the middle for bolts 0 and 2 and above it for bolt 1.
            double fx = w * (0.3 + 0.2 * i);
            bolt(cr, fx, h / 2, fx + 40, h / 2 + (i % 2 ? -14 : 14), 3, 5, 80 + i, 0.5);
            // The glow sits at the right end, the one that reaches the creature.
            glow(cr, w - 6, h / 2, 14, hex(0xbff4ff), 0.9);
        });
    }
    // The number in the file name is the damage state: 0 whole, 1 cracked, 2 broken.
    for (int i = 0; i < 3; ++i) {
        frame(Sheet::Game, "roadBlock" + std::to_string(i) + ".png", 110, 96,
              [i](cairo_t* cr, double w, double h) { roadBlock(cr, w, h, i); });
    }
    const int gasW[] = {200, 170, 190}, gasH[] = {110, 96, 104};
    for (int i = 0; i < 3; ++i) {
        // Seeds 90, 93 and 96 give three different clouds. gasCloud also uses its seed plus 5,
        // here 95, 98 and 101, so no two generators share a seed.
        frame(Sheet::Game, "gas" + std::to_string(i) + ".png", gasW[i], gasH[i],
              [i](cairo_t* cr, double w, double h) { gasCloud(cr, w, h, 90 + i * 3); });
    }
    for (int i = 0; i < 3; ++i) {
        frame(Sheet::Game, "Mine" + std::to_string(i) + ".png", 52, 40,
              [i](cairo_t* cr, double w, double h) { drawMine(cr, w, h, i); });
    }
}

}  // namespace art
