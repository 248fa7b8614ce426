#!/usr/bin/python3
"""Bakes the SVG pictures of SOURCE_DIR into PNG atlas pages, atlas.json and icon.png in OUT_DIR.

assets/art/README.md describes the sources. Only what has changed is drawn again.
"""

import argparse
import hashlib
import itertools
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from fnmatch import fnmatchcase
from pathlib import Path

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
PARTS_FOLDER = "parts"
APPLICATION_ICON = "app/icon"
APPLICATION_ICON_SIZE = 256
PAGE_LIMIT = 2048
GUTTER = 8  # Pixels between sprites: still a whole texel at the third mip level.
GRID = 4  # Sprites start on this grid, so that they are as sharp at half size as at full size.
MIPMAP_SCALE = 0.7  # A page with fewer pixels to a unit than this is never drawn much smaller than it is.
# Sprites of one pixel to a unit go on pages of their own, which a window of half the full size loads from half size:
# a soft picture (fewer pixels) on the same page would keep the whole page at full size, and one with more is drawn
# larger than it is.
WHOLE_GROUPS = {"splash"}  # The splash draws from one page, so that its first frame waits for one file alone.

PLACEHOLDER = re.compile(r"\{(\w+(?:\.\w+)?)\}")
REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')
DEFINITION = re.compile(r'\sid="([\w-]+)"')


class BakeError(Exception):
    """A fault in the sources, reported without a traceback."""


@dataclass
class Sprite:
    """One picture as a self-contained SVG document, and its place once it is packed."""

    key: str
    svg: str
    size: tuple[float, float]
    pixels: tuple[int, int]
    border: list[float] | None = None
    opaque_inside: list[float] | None = None
    bleeds: bool = False
    opaque: bool = False
    round: bool = False
    position: tuple[int, int] = (0, 0)

    @property
    def margin(self):
        """Room on each side for a copy that bleeds: a whole texel at the third mip level, so that a sample near the
        edge of an opaque sprite reads nothing but the sprite and its copy at every mip level."""
        return GUTTER if self.bleeds else 0

    @property
    def cell(self):
        """The room that the sprite takes on a page."""
        return tuple(-(-side // GRID) * GRID + GUTTER + 2 * self.margin for side in self.pixels)

    @property
    def is_sharp(self):
        return self.pixels == tuple(round(side) for side in self.size)

    @property
    def cache_name(self):
        return hashlib.sha256(f"{self.pixels}{self.svg}".encode()).hexdigest()[:24] + ".png"


@dataclass
class Page:
    file: str
    size: tuple[int, int]
    sprites: list[Sprite] = field(default_factory=list)

    @property
    def texels_per_unit(self):
        """The least detail of any of its sprites, which says how small a window may draw the page from a mipmap."""
        return min(pixels / size for sprite in self.sprites for pixels, size in zip(sprite.pixels, sprite.size))

    @property
    def mipmapped(self):
        return any(sprite.pixels[0] >= sprite.size[0] * MIPMAP_SCALE for sprite in self.sprites)

    def as_picture(self):
        """The page as one more picture, made of its sprites' cached drawings."""
        images = []
        for sprite in self.sprites:
            (x, y), (width, height) = sprite.position, sprite.pixels
            # A larger copy underneath keeps an opaque sprite opaque up to its very edge.
            for margin in (sprite.margin, 0) if sprite.bleeds else (0,):
                images.append(
                    f'<image href="{sprite.cache_name}" x="{x - margin}" y="{y - margin}" '
                    f'width="{width + 2 * margin}" height="{height + 2 * margin}" preserveAspectRatio="none"/>'
                )
        width, height = self.size
        svg = f'<svg xmlns="{SVG_NAMESPACE}" width="{width}" height="{height}">{"".join(images)}</svg>'
        return Sprite(self.file, svg, self.size, self.size)


class Sources:
    """The art folder: turns each SVG file into one sprite, or into one for each of its variants."""

    def __init__(self, folder):
        self.folder = folder
        self.tables = json.loads((folder / "variants.json").read_text(encoding="utf-8"))
        self.parts = {}
        for path in sorted((folder / PARTS_FOLDER).glob("*.svg")):
            for part in self._parse(path):
                if part.get("id") in self.parts:
                    raise BakeError(f"{path}: the part '{part.get('id')}' is defined twice")
                self.parts[part.get("id")] = ElementTree.tostring(part, encoding="unicode")

    def sprites(self):
        found = {}
        for path in sorted(self.folder.rglob("*.svg")):
            name = path.relative_to(self.folder).with_suffix("")
            if name.parts[0] == PARTS_FOLDER:
                continue
            root = self._parse(path)
            try:
                for values in self._variants(root.get("data-each", "")):
                    sprite = self._compose(name.as_posix(), root, values)
                    if found.setdefault(sprite.key, sprite) is not sprite:
                        raise BakeError(f"{path}: the key '{sprite.key}' is made twice")
            except KeyError as error:
                raise BakeError(f"{path}: {error} is not defined") from error
            except ValueError as error:
                raise BakeError(f"{path}: {error}") from error
        return found

    @staticmethod
    def _parse(path):
        try:
            return ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise BakeError(f"{path}: {error}") from error

    def _variants(self, each):
        """Yields the placeholders' values for every combination of rows of the named tables.

        'second=suit' reads the table 'suit' under another name; no row is paired with itself.
        """
        axes = [(word.split("=")[0], word.split("=")[-1]) for word in each.split()]
        choices = [[(table, row) for row in self.tables[table]] for _, table in axes]
        for combination in itertools.product(*choices):
            if len(set(combination)) < len(combination):
                continue
            values = {}
            for (alias, _), (table, row) in zip(axes, combination):
                values[alias] = row
                values.update({f"{alias}.{column}": value for column, value in self.tables[table][row].items()})
            yield values

    def _compose(self, name, root, values):
        def fill(text):
            return PLACEHOLDER.sub(lambda match: str(values[match[1]]), text)

        width, height = root.attrib["width"], root.attrib["height"]
        size = (float(fill(width)), float(fill(height)))
        root.attrib.setdefault("viewBox", f"0 0 {width} {height}")
        root.set("preserveAspectRatio", "none")  # Rounding to whole pixels must leave no margin.
        svg = fill(ElementTree.tostring(root, encoding="unicode"))
        while missing := set(REFERENCE.findall(svg)) - set(DEFINITION.findall(svg)):
            body, end = svg.rsplit("</", 1)
            svg = f"{body}<defs>{fill(self.parts[min(missing)])}</defs></{end}"

        scale = float(root.get("data-scale", 1))
        border = root.get("data-border")
        inside = root.get("data-opaque-inside")
        if inside and not border:
            raise ValueError("data-opaque-inside needs a data-border")
        return Sprite(
            key=fill(root.get("data-key", name)),
            svg=svg,
            size=size,
            pixels=(round(size[0] * scale), round(size[1] * scale)),
            border=[float(side) for side in border.split()] if border else None,
            opaque_inside=[float(side) for side in inside.split()] if inside else None,
            bleeds=root.get("data-bleed") == "true",
            opaque=root.get("data-opaque") == "true",
            round=root.get("data-round") == "true",
        )


def fill_page(sprites, width):
    """Drops each sprite onto the lowest stretch of the skyline.

    Returns the positions of those that fit, by key, and the size that they take.
    """
    skyline = [GUTTER] * ((width - GUTTER) // GRID)
    positions, right = {}, 0
    for sprite in sprites:
        cell_width, cell_height = sprite.cell
        span = cell_width // GRID
        steps = (i for i in range(len(skyline) - span + 1) if i == 0 or skyline[i] != skyline[i - 1])
        y, column = min(((max(skyline[i : i + span]), i) for i in steps), default=(PAGE_LIMIT, 0))
        if y + cell_height <= PAGE_LIMIT:
            skyline[column : column + span] = [y + cell_height] * span
            x = GUTTER + column * GRID
            positions[sprite.key] = (x + sprite.margin, y + sprite.margin)
            right = max(right, x + cell_width)
    return positions, tuple(-(-side // GUTTER) * GUTTER for side in (right, max(skyline)))


def pack(group, sprites, pages):
    """Lays a group's sprites out on as few and as small pages as it finds, after the group's `pages`."""
    pages = list(pages)
    waiting = sorted(sprites, key=lambda sprite: (-sprite.cell[1], -sprite.cell[0], sprite.key))
    while waiting:
        layouts = (fill_page(waiting, width) for width in range(PAGE_LIMIT, 0, -128))
        positions, size = min(layouts, key=lambda layout: (-len(layout[0]), layout[1][0] * layout[1][1]))
        if not positions:
            raise BakeError(f"'{waiting[0].key}' is too large for a page: lower its data-scale")
        page = Page(f"{group}-{len(pages)}.png", size, [sprite for sprite in waiting if sprite.key in positions])
        for sprite in page.sprites:
            sprite.position = positions[sprite.key]
        pages.append(page)
        waiting = [sprite for sprite in waiting if sprite.key not in positions]
    return pages


def paginate(sprites, groups):
    """Packs each sprite with the first group that has a pattern for its key, or else with its folder."""
    members = {group: [] for group in groups}
    for sprite in sprites:
        matches = (group for group, patterns in groups.items() if any(fnmatchcase(sprite.key, p) for p in patterns))
        members.setdefault(next(matches, sprite.key.split("/")[0]), []).append(sprite)
    pages = []
    for group, listed in members.items():
        sharp = [sprite for sprite in listed if sprite.is_sharp and group not in WHOLE_GROUPS]
        pages += pack(group, [sprite for sprite in listed if sprite not in sharp], pack(group, sharp, []))
    return pages


def draw(sprite, cache, target):
    """Rasterises a sprite. The target appears whole or not at all."""
    source = (cache / sprite.cache_name).with_suffix(".svg")
    partial = source.with_suffix(".partial")
    source.write_text(sprite.svg, encoding="utf-8")
    width, height = sprite.pixels
    command = ["rsvg-convert", "--width", str(width), "--height", str(height), "--output", partial, source]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise BakeError(f"{sprite.key}: {result.stderr.strip()}")
    partial.replace(target)


def draw_missing(sprites, cache):
    missing = {sprite.cache_name: sprite for sprite in sprites if not (cache / sprite.cache_name).exists()}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda sprite: draw(sprite, cache, cache / sprite.cache_name), missing.values()))
    return len(missing)


def publish(outputs, cache, out):
    """Brings the output files up to date. An empty file in the cache stands for each one that is."""
    stale = {
        file: picture
        for file, picture in outputs.items()
        if not ((out / file).exists() and (cache / picture.cache_name).exists())
    }
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda file: draw(stale[file], cache, out / file), stale))
    for picture in stale.values():
        (cache / picture.cache_name).touch()


def describe(pages):
    """The contents of atlas.json."""
    sprites = {}
    for index, page in enumerate(pages):
        for sprite in page.sprites:
            sprites[sprite.key] = {"page": index, "rect": [*sprite.position, *sprite.pixels], "size": sprite.size}
            if sprite.border:
                sprites[sprite.key]["border"] = sprite.border
            if sprite.opaque_inside:
                sprites[sprite.key]["opaqueInside"] = sprite.opaque_inside
            if sprite.opaque:
                sprites[sprite.key]["opaque"] = True
            if sprite.round:
                sprites[sprite.key]["round"] = True
    return {
        "pages": [
            {
                "file": page.file,
                "width": page.size[0],
                "height": page.size[1],
                "mipmapped": page.mipmapped,
                "texelsPerUnit": page.texels_per_unit,
            }
            for page in pages
        ],
        "sprites": dict(sorted(sprites.items())),
    }


def bake(source, out):
    sprites = Sources(source).sprites()
    icon = sprites.pop(APPLICATION_ICON)
    icon.pixels = (APPLICATION_ICON_SIZE, APPLICATION_ICON_SIZE)
    pages = paginate(sprites.values(), json.loads((source / "pages.json").read_text(encoding="utf-8")))
    outputs = {"icon.png": icon} | {page.file: page.as_picture() for page in pages}

    cache = out / ".cache"
    cache.mkdir(parents=True, exist_ok=True)
    drawn = draw_missing(sprites.values(), cache)
    publish(outputs, cache, out)
    (out / "atlas.json").write_text(json.dumps(describe(pages)) + "\n", encoding="utf-8")

    wanted = {picture.cache_name for picture in (*sprites.values(), *outputs.values())} | set(outputs)
    for path in (*cache.iterdir(), *out.glob("*-[0-9].png")):
        if path.name not in wanted:
            path.unlink()
    print(f"Baked {len(sprites)} sprites ({drawn} drawn anew) onto {len(pages)} pages")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, metavar="SOURCE_DIR")
    parser.add_argument("out", type=Path, metavar="OUT_DIR")
    arguments = parser.parse_args()
    ElementTree.register_namespace("", SVG_NAMESPACE)
    try:
        bake(arguments.source, arguments.out)
    except (BakeError, OSError) as error:
        sys.exit(f"bake_art: {error}")


if __name__ == "__main__":
    main()
