"""Writes scene, template and asset files in the house layout: one object node per block, one component
per line (long ones one field per line), two-space indents, numbers rounded to 4 decimals."""
import json

LINE = 120


def clean(v):
    if isinstance(v, float):
        r = round(v, 4)
        if r == int(r):
            return int(r)
        return r
    if isinstance(v, list):
        return [clean(x) for x in v]
    if isinstance(v, dict):
        return {k: clean(x) for k, x in v.items()}
    return v


def compact(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def _component(c, ind):
    line = "{ " + compact(c)[1:-1] + " }"
    if len(line) <= LINE:
        return " " * ind + line
    items = list(c.items())
    out = [" " * ind + "{ " + compact(items[0][0]) + ": " + compact(items[0][1]) + ","]
    for i, (k, v) in enumerate(items[1:]):
        tail = " }" if i == len(items) - 2 else ","
        out.append(" " * (ind + 2) + compact(k) + ": " + compact(v) + tail)
    return "\n".join(out)


def _node(n, ind):
    pad = " " * ind
    if "repeat" in n:
        head = {k: v for k, v in n.items() if k != "node"}
        s = pad + "{ " + compact(head)[1:-1] + ","
        s += "\n" + pad + '  "node":\n' + _node(n["node"], ind + 4) + " }"
        return s
    head = {k: v for k, v in n.items() if k not in ("components", "children")}
    parts = [pad + "{ " + compact(head)[1:-1]]
    comps = n.get("components") or []
    kids = n.get("children") or []
    if comps:
        parts[-1] += ","
        body = ",\n".join(_component(c, ind + 4) for c in comps)
        parts.append(pad + '  "components": [\n' + body + " ]")
    if kids:
        parts[-1] += ","
        body = ",\n".join(_node(k, ind + 4) for k in kids)
        parts.append(pad + '  "children": [\n' + body + " ]")
    return "\n".join(parts) + " }"


def scene_text(comment, objects):
    objects = clean(objects)
    body = ",\n".join(_node(o, 4) for o in objects)
    return "// " + comment + "\n{\n  \"objects\": [\n" + body + "\n  ]\n}\n"


def template_text(comment, root, base=None):
    root = clean(root)
    s = "// " + comment + "\n{\n"
    if base:
        s += '  "base": ' + compact(base) + ",\n"
    s += '  "root":\n' + _node(root, 4) + "\n}\n"
    return s


def asset_text(desc):
    return compact(clean(desc)) + "\n"
