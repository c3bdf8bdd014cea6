#!/usr/bin/env python3
"""Draws Korvalen's icon, an alarm clock at ten past ten, as a 64 x 64 XPM in 16 colours.

Writes korvalen_icon.xpm beside this script. Each pixel takes the colour that covers most of its
4 x 4 sub-samples, so the shapes stay crisp in a fixed palette.
"""
import math
import os

SIZE = 64
SUB = 4

# One character per colour: transparent and 15 colours of the classic 16-colour palette.
PALETTE = [
    (" ", "None"),
    (".", "#000000"),  # outline, hands, ticks
    ("r", "#800000"),  # body rim
    ("R", "#FF0000"),  # body
    ("o", "#808000"),  # bell rims
    ("Y", "#FFFF00"),  # bells
    ("s", "#C0C0C0"),  # face shadow
    ("g", "#808080"),  # legs, hammer
    ("W", "#FFFFFF"),  # face, highlight
    # The rest of the palette, unused by the drawing.
    ("n", "#000080"),
    ("b", "#0000FF"),
    ("t", "#008080"),
    ("c", "#00FFFF"),
    ("d", "#008000"),
    ("G", "#00FF00"),
    ("p", "#800080"),
]

CX, CY = 32.0, 35.5  # clock centre


def segment_distance(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


def hand_end(angle_deg, length):
    a = math.radians(angle_deg)
    return CX + length * math.sin(a), CY - length * math.cos(a)


def colour_at(x, y):
    """The colour key of one sub-sample; later rules paint over earlier ones."""
    colour = " "
    # Legs.
    for foot_x in (13.0, 51.0):
        top_x = CX + (foot_x - CX) * 0.55
        if segment_distance(x, y, top_x, 52.0, foot_x, 61.0) < 2.6:
            colour = "."
    # Hammer stem and knob between the bells.
    if abs(x - CX) < 1.3 and 4.0 < y < 12.0:
        colour = "g"
    if math.hypot(x - CX, y - 4.0) < 2.6:
        colour = "g"
    # Bells: domes tilted outwards, rim then fill.
    for bx, tilt in ((15.0, -35.0), (49.0, 35.0)):
        a = math.radians(tilt)
        by = 12.5
        dx, dy = x - bx, y - by
        u = dx * math.cos(a) + dy * math.sin(a)
        v = -dx * math.sin(a) + dy * math.cos(a)
        if v < 3.5 and math.hypot(u, v) < 10.0:
            colour = "o"
            if v < 2.0 and math.hypot(u, v) < 8.3:
                colour = "Y"
    # Body: rim, red ring, white face.
    r = math.hypot(x - CX, y - CY)
    if r < 25.0:
        colour = "r"
    if r < 23.4:
        colour = "R"
        # A highlight on the upper left of the ring.
        angle = math.degrees(math.atan2(x - CX, CY - y))
        if -70.0 < angle < -25.0 and 20.6 < r < 22.2:
            colour = "W"
    if r < 19.6:
        colour = "r"
    if r < 18.6:
        colour = "W"
        if r > 16.6 and (x - CX) + (y - CY) > 6.0:
            colour = "s"
    # Hour ticks, longer at 12, 3, 6 and 9.
    if r < 18.6:
        for hour in range(12):
            inner = 13.2 if hour % 3 == 0 else 15.2
            ax, ay = hand_end(hour * 30.0, inner)
            bx, by = hand_end(hour * 30.0, 17.2)
            if segment_distance(x, y, ax, ay, bx, by) < (1.3 if hour % 3 == 0 else 0.8):
                colour = "."
    # Hands at ten past ten, then the red centre.
    hx, hy = hand_end(-55.0, 9.5)
    if segment_distance(x, y, CX, CY, hx, hy) < 1.7:
        colour = "."
    mx, my = hand_end(60.0, 14.5)
    if segment_distance(x, y, CX, CY, mx, my) < 1.2:
        colour = "."
    if math.hypot(x - CX, y - CY) < 2.4:
        colour = "R"
    return colour


def pixel(px, py):
    counts = {}
    for sy in range(SUB):
        for sx in range(SUB):
            key = colour_at(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
            counts[key] = counts.get(key, 0) + 1
    return max(counts, key=lambda k: (counts[k], k != " "))


def main():
    rows = ["".join(pixel(x, y) for x in range(SIZE)) for y in range(SIZE)]
    lines = ["/* XPM */", "static const char* const korvalen_icon_xpm[] = {"]
    lines.append(f'"{SIZE} {SIZE} {len(PALETTE)} 1",')
    lines += [f'"{key} c {value}",' for key, value in PALETTE]
    lines += [f'"{row}",' for row in rows[:-1]]
    lines.append(f'"{rows[-1]}"')
    lines.append("};")
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "korvalen_icon.xpm")
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
