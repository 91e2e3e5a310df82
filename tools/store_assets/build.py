"""Small builders for object nodes, components and interface elements, and the filter that keeps only
the component types and fields the code declares today (the rest is listed as waiting wiring)."""
import re

from reflect_scan import scan

# Platform components and their scene fields (platform/*; stable).
PLATFORM = {
    "MeshRenderer": ["shape", "mesh", "material"],
    "SkinnedRenderer": ["shape", "mesh", "material"],
    "Camera": ["fov", "nearClip", "farClip"],
    "Light": ["point", "color", "intensity", "range"],
    "Outline": ["color", "width"],
    "HoverTrigger": ["camera", "includeChildren"],
    "Particles": ["duration", "loop", "playOnAwake", "color", "size", "count"],
    "BoxCollider": ["isTrigger", "size", "center"],
    "SphereCollider": ["isTrigger", "radius", "center"],
    "CapsuleCollider": ["isTrigger", "radius", "height", "direction", "center"],
    "MeshCollider": ["isTrigger", "vertices", "triangles", "convex"],
    "RigidBody": ["mass", "isKinematic", "useGravity", "drag", "angularDrag"],
    "CharacterController": ["height", "radius", "center", "slopeLimit", "skinWidth", "minMoveDistance"],
    "NavSurface": ["size", "center"],
    "NavObstacle": ["size", "center"],
    "NavAgent": ["speed", "angularSpeed", "acceleration", "stoppingDistance", "baseOffset", "updateRotation",
                 "isStopped"],
    "NavDestination": ["target"],
    "AudioSource": ["clip", "volume", "loop", "playOnAwake"],
    "Animator": ["states", "defaultState", "layers", "speed", "floats", "bools", "triggers"],
    "ClipAnimation": ["clips"],
    "Canvas": ["renderMode", "sortOrder", "referenceHeight"],
    "RectTransform": ["anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"],
    "Image": ["sprite", "color", "raycastTarget", "fillMethod", "fillAmount"],
    "Text": ["text", "color", "raycastTarget", "fontSize", "alignment", "richText"],
    "Button": ["interactable", "onClick"],
    "InputField": ["interactable", "text", "contentType", "allowedCharacters", "characterLimit", "textComponent",
                   "placeholder", "onValueChanged", "onEndEdit"],
    "Slider": ["interactable", "minValue", "maxValue", "wholeNumbers", "value", "fillRect", "handleRect",
               "onValueChanged"],
    "ScrollRect": ["interactable", "content", "viewport", "horizontal", "vertical"],
    "LayoutGroup": ["direction", "padding", "spacing", "cellSize", "columns", "stretchChildren", "fitContent"],
    "RectMask": [],
    "OnScreenStick": ["interactable", "horizontalAxis", "verticalAxis", "radius", "deadZone", "knob"],
    "LookPad": ["interactable", "horizontalAxis", "verticalAxis", "sensitivity"],
    "KeyButton": ["interactable", "key"],
    "CameraEffectsKit": ["standHeight", "crouchHeight", "crawlHeight", "heightSpeed", "walkBob", "walkBobRate",
                         "runBob", "runBobRate", "bobBlend", "landShake", "landShakeTime", "cameraHolder"],
}


class Known:
    def __init__(self, game_dirs):
        self.types = {k: {"fields": v, "methods": []} for k, v in PLATFORM.items()}
        self.types.update(scan(game_dirs))
        self.pending = []  # (file, object path, what)

    def has(self, t):
        return t in self.types

    def _refs_ok(self, v):
        """False when a value names a component type the code does not declare yet."""
        if isinstance(v, str):
            m = re.match(r"^(@[^:]*|~):(\w+)$", v)
            return not m or self.has(m.group(2))
        if isinstance(v, list):
            return all(self._refs_ok(x) for x in v)
        if isinstance(v, dict):
            if "target" in v and isinstance(v["target"], str):
                m = re.match(r"^(@[^:]*|~):(\w+)$", v["target"])
                if m and not self.has(m.group(2)):
                    return False
                if m and "method" in v and m.group(2) not in PLATFORM and \
                        v["method"] not in self.types[m.group(2)]["methods"]:
                    return False
            return all(self._refs_ok(x) for x in v.values())
        return True

    def _missing(self, v):
        """The undeclared component types (or Type.Method bindings) a value names."""
        out = set()
        if isinstance(v, str):
            m = re.match(r"^(@[^:]*|~):(\w+)$", v)
            if m and not self.has(m.group(2)):
                out.add(m.group(2))
        elif isinstance(v, list):
            for x in v:
                out |= self._missing(x)
        elif isinstance(v, dict):
            if isinstance(v.get("target"), str) and "method" in v:
                m = re.match(r"^(@[^:]*|~):(\w+)$", v["target"])
                if m and (not self.has(m.group(2)) or (m.group(2) not in PLATFORM and
                                                        v["method"] not in self.types[m.group(2)]["methods"])):
                    out.add(m.group(2) + "." + v["method"])
            for x in v.values():
                out |= self._missing(x)
        return out

    def filter_node(self, node, file, path=""):
        if "repeat" in node:
            inner = dict(node["node"], name=node["name"])
            self.filter_node(inner, file, path)
            inner.pop("name")
            node["node"] = inner
            return node
        here = (path + "/" + node["name"]).lstrip("/")
        # Animation events call a method of a component on the same object: only declared ones count.
        node_methods = {m for c in node.get("components", []) if self.has(c["type"])
                        for m in self.types[c["type"]]["methods"]}
        for c in node.get("components", []):
            if c["type"] == "Animator" and isinstance(c.get("states"), list):
                for st in c["states"]:
                    events = st.get("events")
                    if not isinstance(events, list):
                        continue
                    for e in events:
                        if e.get("method") not in node_methods:
                            self.pending.append((file, here, "Animator", "event -> %s" % e.get("method")))
                    st["events"] = [e for e in events if e.get("method") in node_methods]
                    if not st["events"]:
                        del st["events"]
        kept = []
        for c in node.get("components", []):
            t = c["type"]
            if not self.has(t):
                self.pending.append((file, here, t, None))
                continue
            out = {}
            for k, v in c.items():
                if k in ("type", "enabled"):
                    out[k] = v
                elif k not in self.types[t]["fields"]:
                    self.pending.append((file, here, t, k))
                elif isinstance(v, list) and v and all(isinstance(a, dict) and "target" in a for a in v):
                    # a binding list: keep the actions whose target exists, list the others
                    ok = [a for a in v if self._refs_ok(a)]
                    for a in v:
                        if not self._refs_ok(a):
                            self.pending.append((file, here, t, "%s -> %s" % (k, a["target"].split(":")[-1] + "." +
                                                                              a["method"])))
                    if ok:
                        out[k] = ok
                elif not self._refs_ok(v):
                    self.pending.append((file, here, t, "%s -> %s" % (k, ", ".join(sorted(self._missing(v))))))
                else:
                    out[k] = v
            kept.append(out)
        if "components" in node:
            node["components"] = kept
            if not kept:
                del node["components"]
        for ch in node.get("children", []):
            self.filter_node(ch, file, here)
        return node


def C(type_, enabled=None, **fields):
    c = {"type": type_}
    if enabled is not None:
        c["enabled"] = enabled
    c.update(fields)
    return c


def N(name, *comps, children=None, pos=None, rot=None, scale=None, layer=None, tag=None, active=None):
    n = {"name": name}
    if tag is not None:
        n["tag"] = tag
    if layer is not None and layer != 0:
        n["layer"] = layer
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["pos"] = list(pos)
    if rot is not None:
        n["rot"] = list(rot)
    if scale is not None:
        n["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale, scale]
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def rep(count, name, node, step=None, start=1):
    r = {"repeat": count}
    if start != 1:
        r["start"] = start
    r["name"] = name
    if step is not None:
        r["step"] = list(step)
    node = dict(node)
    node.pop("name", None)
    r["node"] = node
    return r


def box(name, pos, size, material, *comps, layer=None, collider=False, obstacle=False, children=None,
        active=None, rot=None):
    """A visible box of `size` whose object is scaled to it (shape boxes are 1 x 1 x 1)."""
    cs = [C("MeshRenderer", shape="box", material=material)]
    if collider:
        cs.append(C("BoxCollider", size=[1, 1, 1]))
    if obstacle:
        cs.append(C("NavObstacle", size=[1, 1, 1]))
    cs.extend(comps)
    return N(name, *cs, pos=pos, scale=size, layer=layer, children=children, active=active, rot=rot)


def shape(name, kind, pos, scale, material, rot=None, active=None):
    return N(name, C("MeshRenderer", shape=kind, material=material), pos=pos, scale=scale, rot=rot,
             active=active)


def point(name, pos, rot=None, *comps):
    return N(name, *comps, pos=pos, rot=rot)


# Interface -------------------------------------------------------------------------------------------

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    """A RectTransform; members equal to the widget defaults are left out."""
    anchor_max = anchor_max or anchor_min
    fields = {}
    for key, value, default in (("anchorMin", anchor_min, (0.5, 0.5)), ("anchorMax", anchor_max, (0.5, 0.5)),
                                ("pivot", pivot, (0.5, 0.5)), ("anchoredPosition", pos, (0, 0)),
                                ("sizeDelta", size, (100, 100))):
        if tuple(value) != tuple(default):
            fields[key] = list(value)
    return C("RectTransform", **fields)


def full():
    return rect((0, 0), (1, 1), size=(0, 0))


def U(name, rt, *comps, children=None, active=None, scale=None):
    return N(name, rt, *comps, children=children, active=active, scale=scale)


def label(name, text, rt, size=28, color="#FFFFFF", align="center", active=None):
    t = C("Text", text=text, fontSize=size, alignment=align)
    if color.upper() not in ("#FFFFFF", "#FFFFFFFF"):
        t["color"] = color
    return U(name, rt, t, active=active)


def button(name, caption, rt, on_click=None, color="#2D6CDF", active=None, interactable=None, extra=(),
           children=()):
    b = C("Button")
    if interactable is not None:
        b["interactable"] = interactable
    if on_click:
        b["onClick"] = on_click
    kids = [label("Caption", caption, full(), size=26)] if caption else []
    kids.extend(children)
    return U(name, rt, C("Image", color=color), b, *extra, children=kids, active=active)


def set_active(path, value):
    return {"target": path, "method": "SetActive", "arg": value}


def call(target, method, arg=None):
    d = {"target": target, "method": method}
    if arg is not None:
        d["arg"] = arg
    return d
