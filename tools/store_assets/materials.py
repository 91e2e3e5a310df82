"""Material colours. Each fixture kind and each item category has its own hue so the store reads at a
glance; ghosts and prompts are translucent."""
import colorsys

from catalogue_table import GOODS, CATEGORY_COLOUR, slug

MATERIALS = {
    # building
    "StoreFloor": "#C8C3B4", "Street": "#55575C", "Pavement": "#8E8C88", "BackYard": "#6B6B60",
    "NoBuildStrip": "#B9A77A", "StorageFloor": "#A8987F",
    "ShopPaint": "#EFE6D2",          # inner walls; the colour upgrade tints this material
    "ExpansionWall": "#E3A857", "Lintel": "#7A5C3E",
    "DoorGlass": "#A8D8F080", "DoorFrame": "#3B3B3B",
    "SignOpen": "#2ECC40", "SignClosed": "#E74C3C", "Facade": "#7A5C3E",
    # register
    "CounterWood": "#5B3A29", "CounterTop": "#D9D4CC", "Register": "#2F2F2F", "Drawer": "#4A4A4A",
    "Scanner": "#1A1A1A", "ScannerGlass": "#FF2020C0", "Screen": "#102030", "Terminal": "#222222",
    "Glow": "#30FF6080", "Arrow": "#FFD400",
    "Coin": "#D4B04A", "Bill": "#5DAA5D",
    # props
    "DeskWood": "#8A6A4A", "Computer": "#20242A", "ComputerScreen": "#3A7BD5",
    "TrashBin": "#2E7D32", "TrashLid": "#1B5E20", "Dumpster": "#1E5631",
    # fixtures (one hue per kind)
    "ShelfWood": "#A0673A", "ShelvingMetal": "#7A8A99", "FridgeBody": "#E8EEF2", "FridgeGlass": "#9FD3F080",
    "FreezerBody": "#2BA3A0", "SideCounter": "#C0392B", "VendingBody": "#B0306A", "VendingGlass": "#9FD3F0A0",
    "DarkPlastic": "#2A2A2A", "ShirtRed": "#D64541", "ShirtBlue": "#2F6FD0", "ShirtGreen": "#3DAA6B", "ShirtPurple": "#8E44AD", "ShirtYellow": "#F1C40F", "Skin": "#E0AC69",
    # boxes and previews
    "Cardboard": "#C49A6C", "CardboardDark": "#A67C52",
    "GhostValid": "#30FF6066", "GhostInvalid": "#FF303066",
    "PromptFill": "#30E06050", "PromptErase": "#FF404050",
}


def hexcol(rgb, alpha=None):
    s = "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c)))) for c in rgb)
    return s + ("%02X" % alpha if alpha is not None else "")


def item_colours():
    """Per item: its category hue, shifted a little in lightness and hue so neighbours differ."""
    out = {}
    seen = {}
    for name, cat, *_ in GOODS:
        i = seen.get(cat, 0)
        seen[cat] = i + 1
        r, g, b = (c / 255 for c in CATEGORY_COLOUR[cat])
        h, l, s = colorsys.rgb_to_hls(r, g, b)
        h = (h + (i - 2.5) * 0.018) % 1.0
        l = min(0.92, max(0.25, l + (i % 3 - 1) * 0.09))
        rr, gg, bb = colorsys.hls_to_rgb(h, l, s)
        out[name] = (rr * 255, gg * 255, bb * 255)
    return out


def item_material_name(name):
    return "items/" + slug(name)


# Outline profiles (kind "outline"): colour and width in pixels.
OUTLINES = {
    "CheckoutItemOutline": {"color": "#FFE066", "width": 3},  # a customer's items on the register counter
}
