#!/usr/bin/env python3
"""Authoring tool for the store's data (not game code; the game reads only what it writes).

Writes below assets/: the three scenes, every template, the catalogue template, materials, sound clip
descriptions, small generated pictures (PNG) and sounds (WAV). Component types and fields that the game
code does not declare yet are left out of the files and listed in docs/store-scene.md ("Wiring that waits
for code"), so that every written file loads; run it again when components land:

    python3 tools/store_assets/store_assets.py          # from the repository root

Edit the tables here (catalogue_table.py, materials.py, templates.py, scene.py), not the written files.
"""
import math
import os
import random
import struct
import sys
import wave
import zlib

sys.dont_write_bytecode = True  # leave no cache files in the assets folder
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
REPO = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(REPO, "assets")

import jsonfmt  # noqa: E402
from build import Known, C, N  # noqa: E402
from catalogue_table import GOODS, FURNITURE, CATEGORY_COLOUR, slug  # noqa: E402
from materials import MATERIALS, OUTLINES, item_colours, item_material_name, hexcol  # noqa: E402
import templates as tm  # noqa: E402
import scene as sc  # noqa: E402


def write(rel, text, mode="w"):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        f.write(text)


# Pictures ---------------------------------------------------------------------------------------------

def png(width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(bg, fg, shape_kind, size=64, seed=0):
    """A rounded tile in the category colour with the item's silhouette (can, box or crate) in front."""
    rnd = random.Random(seed)
    dark = tuple(int(c * 0.55) for c in bg)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            # rounded tile
            cx, cy = min(x, size - 1 - x), min(y, size - 1 - y)
            inside = not (cx < 6 and cy < 6 and (6 - cx) ** 2 + (6 - cy) ** 2 > 36)
            if not inside:
                row.append((0, 0, 0, 0))
                continue
            col = bg if (cx > 2 and cy > 2) else dark
            u, v = (x - size / 2) / (size / 2), (y - size / 2) / (size / 2)
            if shape_kind == "cylinder":
                hit = abs(u) < 0.38 and abs(v) < 0.62
                band = abs(v) < 0.16
            elif shape_kind == "crate":
                hit = abs(u) < 0.6 and abs(v) < 0.5
                band = abs(v) < 0.1 or abs(u) < 0.08
            else:
                hit = abs(u) < 0.5 and abs(v) < 0.6
                band = -0.15 < v < 0.2
            if hit:
                col = (255, 255, 255) if band else fg
                if abs(u) > (0.34 if shape_kind == "cylinder" else 0.44) and shape_kind != "crate":
                    col = tuple(int(c * 0.8) for c in col)
            row.append(tuple(col) + (255,))
        rows.append(row)
    return png(size, size, rows)


def solid(colour, size=32, ring=False):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5) / (size / 2)
            a = 255 if d <= 1 else 0
            if ring and d < 0.8:
                a = 0
            row.append(tuple(colour) + (a,))
        rows.append(row)
    return png(size, size, rows)


def tile(colour, size=32):
    return png(size, size, [[tuple(colour) + (255,)] * size for _ in range(size)])


# Sounds -----------------------------------------------------------------------------------------------

SOUNDS = {  # name: (length s, start Hz, end Hz, kind)
    "box_handle": (0.12, 220, 180, "thud"), "box_land": (0.18, 140, 90, "thud"), "place_a": (0.1, 520, 480, "tick"),
    "place_b": (0.1, 440, 400, "tick"), "silence": (0.05, 0, 0, "silence"), "toast": (0.18, 880, 1175, "tone"),
    "click_soft": (0.06, 700, 650, "tick"), "ui_tick": (0.04, 1200, 1200, "tick"), "upgrade": (0.5, 523, 1046, "tone"),
    "basket_add": (0.12, 660, 880, "tone"), "delivery": (0.4, 392, 784, "tone"), "eraser": (0.3, 300, 90, "noise"),
    "door_open": (0.35, 200, 260, "noise"), "door_close": (0.3, 260, 160, "noise"),
    "scan_beep": (0.12, 1760, 1760, "tone"), "sale": (0.35, 988, 1319, "tone"), "level_up": (0.7, 523, 1568, "tone"),
    "drawer": (0.25, 180, 120, "noise"), "coin_a": (0.15, 2093, 2093, "tone"), "coin_b": (0.15, 2349, 2349, "tone"),
    "bill": (0.2, 400, 300, "noise"), "cash_hand": (0.2, 300, 240, "noise"), "door_bell": (0.6, 1318, 1046, "tone"),
    "music_loop": (4.0, 262, 262, "music"),
}


def wav_bytes(length, f0, f1, kind, rate=22050):
    n = int(length * rate)
    rnd = random.Random(f0 * 7 + f1)
    out = bytearray()
    phase = 0.0
    melody = [262, 330, 392, 330, 294, 349, 440, 349]
    for i in range(n):
        t = i / n
        env = min(1.0, i / (0.01 * rate + 1)) * (1 - t) ** 1.5 if kind != "music" else 0.5
        if kind == "silence":
            s = 0.0
        elif kind == "noise":
            s = rnd.uniform(-1, 1) * 0.6 + math.sin(phase) * 0.4
        elif kind == "thud":
            s = math.sin(phase) * 0.9 + rnd.uniform(-1, 1) * 0.1
        elif kind == "music":
            f = melody[int(t * len(melody)) % len(melody)]
            s = 0.3 * math.sin(2 * math.pi * f * i / rate) + 0.15 * math.sin(2 * math.pi * f / 2 * i / rate)
        else:
            s = math.sin(phase) + 0.2 * math.sin(2 * phase)
        f = f0 + (f1 - f0) * t
        phase += 2 * math.pi * f / rate
        out += struct.pack("<h", int(max(-1, min(1, s * env * 0.7)) * 32000))
    return bytes(out)


def write_wav(rel, data, rate=22050):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)


# Main -------------------------------------------------------------------------------------------------

def furniture_sprite(kind):
    return "sprites/furniture/%s.png" % slug(kind)


def main():
    known = Known([os.path.join(REPO, d) for d in ("store_core", "customers_checkout_staff", "app_shell")])
    sc.HAS = known.has

    # materials
    colours = item_colours()
    for name, col in MATERIALS.items():
        write("material/%s.json" % name, jsonfmt.asset_text({"color": col}))
    for name, col in colours.items():
        write("material/%s.json" % item_material_name(name), jsonfmt.asset_text({"color": hexcol(col)}))

    # outline profiles
    for name, desc in OUTLINES.items():
        write("outline/%s.json" % name, jsonfmt.asset_text(desc))

    # sounds and their clip descriptions
    for name, (length, f0, f1, kind) in SOUNDS.items():
        write_wav("sounds/%s.wav" % name, wav_bytes(length, f0, f1, kind))
        write("clip/%s.json" % name, jsonfmt.asset_text({"file": "sounds/%s.wav" % name, "length": length}))

    # pictures
    for i, (name, cat, _, _, _, shp, _, _) in enumerate(GOODS):
        fg = tuple(int(c) for c in colours[name])
        bg = tuple(int(c * 0.45 + 140 * 0.55) for c in CATEGORY_COLOUR[cat])
        write("sprites/items/%s.png" % slug(name), icon(bg, fg, shp, seed=i), "wb")
    band = {"Shelf-Single": MATERIALS["ShelfWood"], "Fridge": MATERIALS["FridgeBody"],
            "Freezer": MATERIALS["FreezerBody"], "SideCashier": MATERIALS["SideCounter"],
            "VendingMachine04": MATERIALS["VendingBody"], "Restocker": MATERIALS["ShirtYellow"]}
    for _, _, _, kind, _ in FURNITURE:
        h = band[kind].lstrip("#")[:6]
        fg = tuple(int(h[j:j + 2], 16) for j in (0, 2, 4))
        write(furniture_sprite(kind), icon(CATEGORY_COLOUR["Furnitures"], fg, "crate"), "wb")
    ui = {"empty_box.png": icon((196, 154, 108), (120, 90, 60), "crate"),
          "card_goods.png": tile((244, 241, 234)), "card_locked.png": tile((120, 120, 120)),
          "tab_off.png": tile((45, 55, 72)), "tab_on.png": tile((45, 108, 223)),
          "stick_ring.png": solid((255, 255, 255), 64, ring=True), "stick_knob.png": solid((255, 255, 255), 64)}
    for n, data in ui.items():
        write("sprites/ui/" + n, data, "wb")

    # templates
    tpls = tm.all_templates(lambda n: "asset:material/" + item_material_name(n), furniture_sprite)
    rows = []
    for name, cat, price, tol, tier, _, _, desc in GOODS:
        rows.append({"ItemNameENG": name, "ItemDescription": desc, "ItemType": cat, "DefaultItemPrice": price,
                     "TolerancePrice": tol, "Tier": tier, "ItemImage": "sprites/items/%s.png" % slug(name),
                     "ModellItem": "template:item/" + name})
    for name, price, tier, kind, desc in FURNITURE:
        rows.append({"ItemNameENG": name, "ItemDescription": desc, "ItemType": "Furnitures",
                     "DefaultItemPrice": price, "TolerancePrice": 0, "Tier": tier,
                     "ItemImage": furniture_sprite(kind), "ModellItem": "template:crate/" + kind})
    tpls["data/Catalogue"] = ("The item catalogue: goods by category and tier, then furniture. Row order is the "
                              "catalogue order.", N("Catalogue", C("DataCreator", itemDataList=rows)), None)
    for name, (comment, root, base) in sorted(tpls.items()):
        file = "templates/%s.json" % name
        known.filter_node(root, file)
        write(file, jsonfmt.template_text(comment, root, base))

    # scenes
    scenes = {"MainShopScene": ("The store: systems, the world, the player rig and the interface.", sc.main_scene()),
              "Loading": ("The first scene: the splash; it loads \"MainShopScene\".", sc.loading_scene()),
              "Blank": ("The day restart passes through here on its way back to \"MainShopScene\".", sc.blank_scene())}
    for name, (comment, objs) in scenes.items():
        file = "scenes/%s.json" % name
        for o in objs:
            known.filter_node(o, file)
        write(file, jsonfmt.scene_text(comment, objs))

    write_pending(known.pending)
    print("wrote %d templates, 3 scenes; %d pieces of wiring wait for code" % (len(tpls), len(known.pending)))


def write_pending(pending):
    """The left-out components and fields, grouped by type, into docs/store-scene.md between markers."""
    by_type = {}
    for file, path, t, field in pending:
        by_type.setdefault(t, {}).setdefault(field, set()).add(file.replace("templates/", "template ")
                                                                 .replace("scenes/", "scene ").replace(".json", ""))
    lines = []
    for t in sorted(by_type):
        fields = by_type[t]
        where = sorted(set().union(*fields.values()))
        if None in fields:
            places = ", ".join(where[:6]) + (", ..." if len(where) > 6 else "")
            lines.append("- `%s` (not declared yet): %s" % (t, places))
        else:
            plain = sorted(f for f in fields if "->" not in f)
            refs = sorted(f for f in fields if "->" in f)
            if plain:
                lines.append("- `%s` fields not declared yet: %s" % (t, ", ".join("`%s`" % f for f in plain)))
            if refs:
                lines.append("- `%s` fields that name undeclared code: %s" % (t, "; ".join(refs)))
    text = "\n".join(lines) if lines else "- nothing: every authored component and field is in the files."
    doc = os.path.join(REPO, "docs", "store-scene.md")
    if not os.path.exists(doc):
        return
    s = open(doc, encoding="utf-8").read()
    a, b = "<!-- pending:begin -->", "<!-- pending:end -->"
    if a in s and b in s:
        s = s[:s.index(a) + len(a)] + "\n" + text + "\n" + s[s.index(b):]
        open(doc, "w", encoding="utf-8").write(s)


if __name__ == "__main__":
    main()
