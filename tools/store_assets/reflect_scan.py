"""Reads the component declarations of the game code: every PLAT_REFLECT(Type) { ... } block with its
t.field("name") / .required() and t.method("name") entries."""
import os
import re


def scan(dirs):
    types = {}
    files = []
    for d in dirs:
        for root, subdirs, names in os.walk(d):
            subdirs.sort()
            files += [os.path.join(root, f) for f in sorted(names) if f.endswith(".cpp")]
    for path in files:
        src = open(path, encoding="utf-8").read()
        for m in re.finditer(r"PLAT_REFLECT\((\w+)\)\s*\{", src):
            depth, i = 1, m.end()
            while depth and i < len(src):
                depth += {"{": 1, "}": -1}.get(src[i], 0)
                i += 1
            body = src[m.end():i - 1]
            required, last = [], None
            for name, req in re.findall(r'field\("([^"]+)"|(\.required\(\))', body):
                if name:
                    last = name
                elif req and last:
                    required.append(last)
            types[m.group(1)] = {"fields": re.findall(r'field\("([^"]+)"', body), "required": required,
                                 "methods": re.findall(r'method\("([^"]+)"', body)}
    return types
