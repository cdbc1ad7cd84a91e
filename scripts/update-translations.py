#!/usr/bin/env python3
"""Brings the language sources in translations/ up to date with the code.

Three kinds of texts are collected:
  - tr(), QCoreApplication::translate() and QT_TRANSLATE_NOOP() texts, by Qt's
    lupdate, in the contexts the code names;
  - the string table (QUANTORA_STRINGS blocks): context "CStringTable", the
    source is the id in decimal, the English text goes along as a comment for
    the translator;
  - the command tables (QUANTORA_COMMANDS blocks and the Command{...} rows of
    TCommandTable tables): context "Command", the menu text, status tip and
    tool tip of every command.

Every translations/quantora_<code>.ts is rewritten with these messages in a
stable order. A translation already there is kept as long as its source text
is unchanged; a string-table entry whose English text changed keeps its old
translation but is marked unfinished. Messages that left the code are dropped.

Usage: scripts/update-translations.py [--lupdate PATH] [--check]
  --check  changes nothing; exits 1 when a .ts file would change.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "translations")
# Folders of the program's code (tests, benchmarks and build trees are left out).
CODE_DIRS = ["acoustic", "annotations", "ceiling", "datafile", "document", "dxfimport",
             "core", "geometry", "online", "platform", "results", "settings", "shell",
             "systemdialogs", "view"]
# The packs: code -> Qt language of the .ts file.
LANGUAGES = {
    "usa": "en_US", "spa": "es_ES", "ger": "de_DE", "frn": "fr_FR", "rus": "ru_RU",
    "pol": "pl_PL", "hol": "nl_NL", "chi": "zh_CN", "ita": "it_IT", "svk": "sk_SK",
}

TOKEN = re.compile(r'''
    (?P<ws>\s+|//[^\n]*|/\*.*?\*/)
  | (?P<str>u8?"(?:[^"\\\n]|\\.)*"|"(?:[^"\\\n]|\\.)*")
  | (?P<num>\d+)
  | (?P<name>[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*)
  | (?P<punct>.)
''', re.S | re.X)

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "r": "\r", "0": "\0"}


def unescape(literal):
    body = literal[literal.index('"') + 1:-1]
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            n = body[i + 1]
            if n in "uU":
                width = 4 if n == "u" else 8
                out += chr(int(body[i + 2:i + 2 + width], 16)).encode("utf-8")
                i += 2 + width
                continue
            if n == "x":
                m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
                out.append(int(m.group(0), 16) & 0xFF)
                i += 2 + len(m.group(0))
                continue
            if n in "01234567" and n != "0" or (n == "0" and i + 2 < len(body) and body[i + 2] in "01234567"):
                m = re.match(r"[0-7]{1,3}", body[i + 1:])
                out.append(int(m.group(0), 8) & 0xFF)
                i += 1 + len(m.group(0))
                continue
            out += ESCAPES.get(n, n).encode("utf-8")
            i += 2
            continue
        out += c.encode("utf-8")
        i += 1
    return out.decode("utf-8")


def tokens(text):
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind != "ws":
            yield kind, m.group(kind)


def blocks(text, macro):
    """The token lists of every MACRO(...) block in a source text."""
    for m in re.finditer(r"\b%s\s*\(" % macro, text):
        if text[:m.start()].rstrip().endswith("#define"):
            continue
        depth = 0
        toks = []
        for kind, value in tokens(text[m.end() - 1:]):
            if kind == "punct" and value == "(":
                depth += 1
                if depth == 1:
                    continue
            elif kind == "punct" and value == ")":
                depth -= 1
                if depth == 0:
                    break
            toks.append((kind, value))
        yield toks


def table_blocks(text):
    """The token lists of every TCommandTable<...> name(...) table."""
    for m in re.finditer(r"\bTCommandTable<\w+>\s+\w+\s*\(", text):
        depth = 0
        toks = []
        for kind, value in tokens(text[m.end() - 1:]):
            if kind == "punct" and value == "(":
                depth += 1
                if depth == 1:
                    continue
            elif kind == "punct" and value == ")":
                depth -= 1
                if depth == 0:
                    break
            toks.append((kind, value))
        yield toks


def command_rows(toks):
    """The texts of every Command{...} group of a table: [texts]."""
    i = 0
    while i < len(toks):
        if toks[i] == ("name", "Command") and i + 1 < len(toks) and toks[i + 1] == ("punct", "{"):
            depth = 0
            texts = []
            last_str = False
            for kind, value in toks[i + 1:]:
                i += 1
                if kind == "punct" and value in "{(":
                    depth += 1
                elif kind == "punct" and value in "})":
                    depth -= 1
                    if depth == 0:
                        break
                if depth != 1:
                    last_str = False
                    continue
                if kind == "str":
                    if last_str:
                        texts[-1] += unescape(value)
                    else:
                        texts.append(unescape(value))
                    last_str = True
                    continue
                if kind == "name" and value == "nullptr":
                    texts.append(None)
                last_str = False
            yield texts
        i += 1


def entries(toks):
    """The brace groups one level inside the table: (id expression, [texts])."""
    depth = 0
    current = None
    for kind, value in toks:
        if kind == "punct" and value == "{":
            depth += 1
            if depth == 2:
                current = {"id": None, "texts": [], "last_str": False}
            continue
        if kind == "punct" and value == "}":
            if depth == 2 and current is not None:
                yield current["id"], current["texts"]
                current = None
            depth -= 1
            continue
        if depth != 2 or current is None:
            continue
        if current["id"] is None and kind in ("num", "name"):
            current["id"] = value
        elif kind == "str":
            s = unescape(value)
            if current["last_str"]:
                current["texts"][-1] += s
            else:
                current["texts"].append(s)
            current["last_str"] = True
            continue
        elif kind == "name" and value == "nullptr":
            current["texts"].append(None)
        current["last_str"] = False


class Constants:
    """Resolves symbolic string ids (kTitle, CPolyShape::kMessageAddOnePoint)."""

    def __init__(self, files):
        self.by_file = {}
        self.by_class = {}
        self.anywhere = {}
        decl = re.compile(r"\b([A-Za-z_]\w*)\s*=\s*(\d+)\s*[,;}\n]")
        for path in files:
            text = open(path, encoding="utf-8", errors="replace").read()
            values = {n: int(v) for n, v in decl.findall(text)}
            self.by_file[path] = values
            for n, v in values.items():
                self.anywhere.setdefault(n, set()).add(v)
            for cls in re.findall(r"\b(?:class|struct)\s+(\w+)", text):
                self.by_class.setdefault(cls, {}).update(values)

    def resolve(self, expr, path):
        if expr.isdigit():
            return int(expr)
        if "::" in expr:
            cls, name = expr.rsplit("::", 1)
            cls = cls.split("::")[-1]
            value = self.by_class.get(cls, {}).get(name)
            if value is not None:
                return value
        name = expr.split("::")[-1]
        stem = os.path.splitext(path)[0]
        for candidate in (path, stem + ".h"):
            value = self.by_file.get(candidate, {}).get(name)
            if value is not None:
                return value
        # A name declared once in the code (or always with one value).
        if len(self.anywhere.get(name, ())) == 1:
            return next(iter(self.anywhere[name]))
        raise SystemExit("%s: cannot resolve the string id %s" % (path, expr))


def code_files():
    for d in CODE_DIRS:
        for base, _, names in os.walk(os.path.join(ROOT, d)):
            for n in sorted(names):
                if n.endswith((".cpp", ".h")):
                    yield os.path.join(base, n)


def table_messages():
    files = sorted(code_files())
    consts = Constants(files)
    strings = {}
    commands = []
    for path in files:
        if not path.endswith(".cpp"):
            continue
        text = open(path, encoding="utf-8").read()
        for toks in blocks(text, "QUANTORA_STRINGS"):
            for ident, texts in entries(toks):
                if ident is None or not texts or texts[0] is None:
                    continue
                strings[consts.resolve(ident, path)] = texts[0]
        for toks in blocks(text, "QUANTORA_COMMANDS"):
            for ident, texts in entries(toks):
                # menu text, status tip, tool tip; the fourth text is the icon.
                for t in texts[:3]:
                    if t and t not in commands:
                        commands.append(t)
        for toks in table_blocks(text):
            for texts in command_rows(toks):
                for t in texts[:3]:
                    if t and t not in commands:
                        commands.append(t)
    # The acoustic library keeps a table of its own: {id, QStringLiteral("...")}.
    acoustic = {}
    path = os.path.join(ROOT, "acoustic", "acousticstrings.cpp")
    text = open(path, encoding="utf-8").read()
    start = text.index("QHash<int, QString> texts")
    body = text[start:text.index("};", start)]
    toks = [t for t in tokens(body) if t != ("name", "QStringLiteral")]
    for ident, texts in entries([("punct", "{")] + toks[toks.index(("punct", "{")) + 1:]):
        if ident is not None and texts:
            acoustic[consts.resolve(ident, path)] = texts[0]
    messages = []
    for ident in sorted(strings):
        messages.append(("CStringTable", str(ident), strings[ident]))
    for ident in sorted(acoustic):
        messages.append(("CAcousticStrings", str(ident), acoustic[ident]))
    for t in commands:
        messages.append(("Command", t, None))
    return messages


def lupdate_messages(lupdate):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "all.ts")
        args = [lupdate, "-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h",
                "-I", ROOT]
        args += [os.path.join(ROOT, d) for d in CODE_DIRS] + ["-ts", out]
        subprocess.run(args, check=True)
        tree = ET.parse(out)
    messages = []
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name")
        # A pack's version is written by the build (translations/versioninfo.ts.in).
        if name in ("VersionInfo", "StringFileInfo"):
            continue
        for msg in ctx.iter("message"):
            source = msg.findtext("source")
            comment = msg.findtext("comment")
            messages.append((name, source, None, comment, msg.get("numerus") == "yes"))
    return messages


def read_existing(path):
    """(context, source, comment) -> (translation element, English text seen)."""
    if not os.path.exists(path):
        return {}
    known = {}
    for ctx in ET.parse(path).getroot().iter("context"):
        name = ctx.findtext("name")
        for msg in ctx.iter("message"):
            key = (name, msg.findtext("source"), msg.findtext("comment"))
            known[key] = (msg.find("translation"), msg.findtext("extracomment"))
    return known


def indent(elem, level=0):
    pad = "\n" + "    " * level
    if len(elem):
        if not (elem.text or "").strip():
            elem.text = pad + "    "
        for child in elem:
            indent(child, level + 1)
        if not (child.tail or "").strip():
            child.tail = pad
    if level and not (elem.tail or "").strip():
        elem.tail = pad


def build_ts(language, messages, known):
    root = ET.Element("TS", version="2.1", language=language, sourcelanguage="en_GB")
    contexts = {}
    for context, source, extra, comment, numerus in messages:
        ctx = contexts.get(context)
        if ctx is None:
            ctx = contexts[context] = ET.SubElement(root, "context")
            ET.SubElement(ctx, "name").text = context
        msg = ET.SubElement(ctx, "message")
        if numerus:
            msg.set("numerus", "yes")
        ET.SubElement(msg, "source").text = source
        if comment:
            ET.SubElement(msg, "comment").text = comment
        if extra is not None:
            ET.SubElement(msg, "extracomment").text = extra
        old = known.get((context, source, comment))
        translation = ET.SubElement(msg, "translation")
        if old is None or old[0] is None:
            translation.set("type", "unfinished")
            continue
        old_tr, old_extra = old
        translation.text = old_tr.text
        for child in old_tr:
            translation.append(child)
        unfinished = old_tr.get("type") == "unfinished"
        # The English text behind an id changed: the translation needs a look.
        if extra is not None and old_extra is not None and old_extra != extra:
            unfinished = True
        if unfinished:
            translation.set("type", "unfinished")
    indent(root)
    body = ET.tostring(root, encoding="unicode")
    return '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    messages = [(c, s, None, comment, n) for c, s, _, comment, n in lupdate_messages(args.lupdate)]
    seen = {(c, s, comment) for c, s, _, comment, _ in messages}
    for context, source, extra in table_messages():
        if (context, source, None) not in seen:
            messages.append((context, source, extra, None, False))
            seen.add((context, source, None))

    os.makedirs(TS_DIR, exist_ok=True)
    stale = []
    for code, language in sorted(LANGUAGES.items()):
        path = os.path.join(TS_DIR, "quantora_%s.ts" % code)
        text = build_ts(language, messages, read_existing(path))
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(path)
        if not args.check:
            with open(path + ".tmp", "w", encoding="utf-8") as f:
                f.write(text)
            os.replace(path + ".tmp", path)
    for path in stale:
        print(("out of date: " if args.check else "updated: ") + os.path.relpath(path, ROOT))
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
