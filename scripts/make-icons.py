#!/usr/bin/env python3
"""Writes the program's own toolbar icons (simple 16x16 SVG drawings), renders
every drawing into the pictures the program shows (<name>-<size>.rgba or .png,
with build/bin/quantora_render_icons), and writes the resource lists: the main
window's into shell/ui/resources (icons.qrc), the drawing view's into
view/ui/resources (view.qrc); the results pane's hand-made drawings in
results/ui/resources (results.qrc) get their pictures and list too.
Usage: make-icons.py [build folder, default build]"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHELL = os.path.join(HERE, '..', 'shell', 'ui', 'resources')
VIEW = os.path.join(HERE, '..', 'view', 'ui', 'resources')
RESULTS = os.path.join(HERE, '..', 'results', 'ui', 'resources')
# The sizes the pictures are kept at (drawnicon::kSizes in platform/drawnicon.h).
SIZES = (16, 24, 32, 48, 64)
# Sizes up to this one are kept as plain pixels (drawnicon::kLargestPlain).
LARGEST_PLAIN = 24
# The main window's icons; every other one belongs to the drawing view.
SHELL_ICONS = {'about', 'help', 'logo', 'new', 'open', 'save'}

INK = '#2e3436'
BLUE = '#3465a4'
RED = '#cc0000'
GREEN = '#4e9a06'
ORANGE = '#f57900'
GREY = '#babdb6'

def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
            f'<g fill="none" stroke="{INK}" stroke-width="1" stroke-linejoin="round" '
            f'stroke-linecap="round">{body}</g></svg>\n')

room = f'<rect x="2.5" y="3.5" width="11" height="9" fill="#eeeeec"/>'
grid = ''.join(f'<line x1="{x}" y1="2" x2="{x}" y2="14" stroke="{BLUE}"/>' for x in (5.5, 10.5)) + \
       ''.join(f'<line x1="2" y1="{y}" x2="14" y2="{y}" stroke="{BLUE}"/>' for y in (5.5, 10.5))
poly = '<path d="M2.5 13.5 V3.5 H9.5 L13.5 7.5 V13.5 Z" fill="#eeeeec"/>'
cross = f'<path d="M10 10 L14 14 M14 10 L10 14" stroke="{RED}" stroke-width="1.5"/>'
plus = f'<path d="M12 9 V15 M9 12 H15" stroke="{GREEN}" stroke-width="1.5"/>'
pencil = f'<path d="M9 14 L14 9 L15.5 10.5 L10.5 15.5 Z" fill="{ORANGE}" stroke="{INK}"/>'
arrow_move = f'<path d="M8 1.5 V14.5 M1.5 8 H14.5 M6 3.5 L8 1.5 L10 3.5 M6 12.5 L8 14.5 L10 12.5 M3.5 6 L1.5 8 L3.5 10 M12.5 6 L14.5 8 L12.5 10" stroke="{BLUE}"/>'
dimh = f'<path d="M1.5 5 V11 M14.5 5 V11 M2 8 H14 M4 6.5 L2 8 L4 9.5 M12 6.5 L14 8 L12 9.5" stroke="{INK}"/>'
magnifier = f'<circle cx="6.5" cy="6.5" r="4.5" fill="#ffffff"/><path d="M10 10 L14.5 14.5" stroke-width="2"/>'
sheet = '<path d="M3.5 1.5 H10.5 L13.5 4.5 V14.5 H3.5 Z" fill="#ffffff"/>'
lines = ''.join(f'<line x1="5" y1="{y}" x2="12" y2="{y}" stroke="{GREY}"/>' for y in (6.5, 8.5, 10.5, 12.5))

ICONS = {
    # Standard actions, used when the desktop theme has no icon of its own.
    'new': sheet + f'<path d="M10.5 1.5 V4.5 H13.5"/>',
    'open': f'<path d="M1.5 3.5 H6 L7.5 5 H13.5 V13.5 H1.5 Z" fill="#fce94f"/><path d="M1.5 13.5 L4 7.5 H15 L13.5 13.5" fill="#edd400"/>',
    'save': f'<rect x="2.5" y="2.5" width="11" height="11" fill="{BLUE}"/><rect x="4.5" y="2.5" width="7" height="4" fill="#ffffff"/><rect x="5.5" y="9.5" width="5" height="4" fill="{GREY}"/>',
    'print': f'<rect x="4.5" y="1.5" width="7" height="5" fill="#ffffff"/><rect x="1.5" y="6.5" width="13" height="6" fill="{GREY}"/><rect x="4.5" y="10.5" width="7" height="4" fill="#ffffff"/>',
    'undo': f'<path d="M5 3 L2 6 L5 9 M2 6 H10 A4 4 0 0 1 10 14 H7" stroke="{BLUE}" stroke-width="1.5"/>',
    'redo': f'<path d="M11 3 L14 6 L11 9 M14 6 H6 A4 4 0 0 0 6 14 H9" stroke="{BLUE}" stroke-width="1.5"/>',
    'help': f'<circle cx="8" cy="8" r="6.5" fill="{BLUE}" stroke="{BLUE}"/><path d="M6 6 A2 2 0 1 1 8 8 V9.5" stroke="#ffffff" stroke-width="1.5"/><circle cx="8" cy="12" r="0.8" fill="#ffffff" stroke="none"/>',
    'about': f'<circle cx="8" cy="8" r="6.5" fill="{BLUE}" stroke="{BLUE}"/><path d="M8 7 V12" stroke="#ffffff" stroke-width="1.5"/><circle cx="8" cy="4.5" r="0.9" fill="#ffffff" stroke="none"/>',
    'web': f'<circle cx="8" cy="8" r="6.5" fill="#ffffff"/><ellipse cx="8" cy="8" rx="3" ry="6.5"/><path d="M1.5 8 H14.5 M2.5 4.5 H13.5 M2.5 11.5 H13.5"/>',
    'zoom-in': magnifier + '<path d="M4.5 6.5 H8.5 M6.5 4.5 V8.5"/>',
    'zoom-out': magnifier + '<path d="M4.5 6.5 H8.5"/>',
    'zoom-fit': '<path d="M1.5 5 V1.5 H5 M11 1.5 H14.5 V5 M14.5 11 V14.5 H11 M5 14.5 H1.5 V11"/>' + room.replace('2.5', '4.5').replace('11', '7').replace('height="9"', 'height="6"').replace('y="3.5"', 'y="5.5"'),
    'zoom-center': '<circle cx="8" cy="8" r="5.5"/><path d="M8 1 V5 M8 11 V15 M1 8 H5 M11 8 H15"/>',
    'zoom-region': magnifier + f'<rect x="4" y="4" width="5" height="5" stroke-dasharray="1 1" stroke="{RED}"/>',
    # Rooms and the grid.
    'area': room + f'<text x="8" y="11" font-size="7" text-anchor="middle" fill="{INK}" stroke="none" font-family="sans-serif">m²</text>',
    'room-rect': room + plus,
    'room-polygon': poly + plus,
    'room-delete': room + cross,
    'grid-new': room + grid + plus,
    'grid-edit': room + grid + pencil,
    'step': ''.join(f'<circle cx="{x}" cy="{y}" r="0.6" fill="{INK}" stroke="none"/>' for x in (3, 8, 13) for y in (3, 8, 13)),
    'point-move': poly + f'<circle cx="9.5" cy="3.5" r="1.5" fill="{RED}" stroke="{RED}"/>' + '<path d="M12 1 L15 1 L15 4" stroke="#cc0000"/>',
    'point-insert': poly + f'<circle cx="6" cy="3.5" r="1.5" fill="{GREEN}" stroke="{GREEN}"/>',
    'point-remove': poly + f'<circle cx="9.5" cy="3.5" r="1.5" fill="{RED}" stroke="{RED}"/>' + cross,
    'dim-parallel': poly + f'<path d="M1 2 V15" stroke="{BLUE}"/><path d="M0.5 2.5 H2 M0.5 14.5 H2" stroke="{BLUE}"/>',
    'dim-remove': dimh + cross,
    'grid-row': grid + f'<line x1="2" y1="8" x2="14" y2="8" stroke="{RED}" stroke-width="2"/>',
    # Results.
    'results-view': f'<rect x="1.5" y="1.5" width="13" height="6" fill="#eeeeec"/><rect x="1.5" y="9.5" width="13" height="5" fill="#ffffff"/>' + '<path d="M3 12 H13"/>',
    'results-detailed': sheet + lines,
    'results-overhead': sheet + f'<text x="8.5" y="12" font-size="8" text-anchor="middle" fill="{GREEN}" stroke="none" font-family="sans-serif">%</text>',
    'results-waste': sheet + f'<path d="M5 12 L12 5" stroke="{RED}"/><path d="M5 5 H8 V8" stroke="{GREY}"/>',
    'results-order': sheet + lines + f'<path d="M4.5 6.5 L5 7 L6 5.5" stroke="{GREEN}"/>',
    'results-global': ''.join(f'<rect x="{x}" y="{y}" width="8" height="10" fill="#ffffff"/>' for x, y in ((6.5, 1.5), (4.5, 3.5), (2.5, 5.5))),
    # Columns.
    'column-rect': room + f'<rect x="6" y="6" width="4" height="4" fill="{GREY}"/>',
    'column-round': room + f'<circle cx="8" cy="8" r="2.5" fill="{GREY}"/>',
    'column-polygon': room + f'<path d="M6 10 L7 6 L10.5 6.5 L9.5 10 Z" fill="{GREY}"/>',
    'column-move': f'<rect x="5.5" y="5.5" width="5" height="5" fill="{GREY}"/>' + arrow_move,
    'column-rotate': f'<rect x="5.5" y="5.5" width="5" height="5" fill="{GREY}" transform="rotate(20 8 8)"/><path d="M3 3 A7 7 0 0 1 13 3 M13 0.5 V3 H10.5" stroke="{BLUE}"/>',
    'column-delete': f'<rect x="2.5" y="2.5" width="7" height="7" fill="{GREY}"/>' + cross,
    # Dimension lines.
    'dim-horizontal': dimh,
    'dim-vertical': f'<g transform="rotate(90 8 8)">{dimh}</g>',
    'dim-slant': f'<g transform="rotate(-35 8 8)">{dimh}</g>',
    'dim-move': dimh.replace(INK, BLUE) + arrow_move.replace(BLUE, GREY),
    'dim-delete': dimh + cross,
    'dim-properties': dimh + pencil,
    # Layer switches.
    'draw-shape': poly,
    'draw-secondary': room + ''.join(f'<line x1="2.5" y1="{y}" x2="13.5" y2="{y}" stroke="{GREY}"/>' for y in (6, 8.5, 11)),
    'draw-main': room + ''.join(f'<line x1="{x}" y1="3.5" x2="{x}" y2="12.5" stroke="{BLUE}" stroke-width="1.5"/>' for x in (5.5, 10.5)),
    'draw-long': room + f'<line x1="2.5" y1="8" x2="13.5" y2="8" stroke="{BLUE}" stroke-width="1.5"/>',
    'draw-short': room + ''.join(f'<line x1="{x}" y1="5" x2="{x}" y2="11" stroke="{BLUE}"/>' for x in (6, 10)),
    'draw-cells': grid + f'<rect x="5.5" y="5.5" width="5" height="5" fill="#fce94f" stroke="none"/>',
    'draw-dimensions': room + '<path d="M2.5 1.5 H13.5 M2.5 0.5 V2.5 M13.5 0.5 V2.5"/>',
    'draw-hangers': room + ''.join(f'<circle cx="{x}" cy="{y}" r="1" fill="{RED}" stroke="none"/>' for x in (5, 11) for y in (6, 10)),
    # Tools of the main toolbar.
    'guide-spec': sheet + lines + f'<path d="M5 4 H9" stroke="{BLUE}" stroke-width="1.5"/>',
    'ceiling-items': grid.replace(BLUE, INK) + f'<rect x="6" y="6" width="4" height="4" fill="{BLUE}" stroke="none"/>',
    'predefined': ''.join(f'<rect x="{x}" y="{y}" width="9" height="7" fill="#ffffff"/>' for x, y in ((5.5, 1.5), (1.5, 6.5))) + grid.replace('2"', '2" opacity="0.5"'),
    'acoustic': f'<path d="M2 6 H5 L9 2.5 V13.5 L5 10 H2 Z" fill="{GREY}"/><path d="M11 5 A4 4 0 0 1 11 11 M13 3 A7 7 0 0 1 13 13" stroke="{BLUE}"/>',
    'logo': f'<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="{BLUE}" stroke="{BLUE}"/>' + grid.replace(BLUE, '#ffffff'),
}

def write(out, qrc, names, folder='icons'):
    os.makedirs(os.path.join(out, folder), exist_ok=True)
    for name in names:
        with open(os.path.join(out, folder, name + '.svg'), 'w') as f:
            f.write(svg(ICONS[name]))
    # Drawings kept by hand in the folder (not made here) stay listed.
    drawings = sorted(os.path.join(out, folder, n) for n in os.listdir(os.path.join(out, folder))
                      if n.endswith('.svg'))
    render(drawings)
    with open(os.path.join(out, qrc), 'w') as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n')
        for drawing in drawings:
            name = os.path.basename(drawing)[:-4]
            f.write(f'  <file>{folder}/{name}.svg</file>\n')
            for size in SIZES:
                if size <= LARGEST_PLAIN:
                    # Plain pixels are read straight from the program.
                    f.write(f'  <file compression-algorithm="none">{folder}/{name}-{size}.rgba</file>\n')
                else:
                    f.write(f'  <file>{folder}/{name}-{size}.png</file>\n')
        f.write('</qresource>\n</RCC>\n')

def render(drawings):
    tool = os.path.join(BUILD, 'bin', 'quantora_render_icons')
    if not os.path.exists(tool):
        sys.exit(f'{tool} is missing: build the program first (make build)')
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    subprocess.run([tool] + drawings, check=True, env=env)

def main():
    global BUILD
    BUILD = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'build')
    names = sorted(ICONS)
    write(SHELL, 'icons.qrc', [n for n in names if n in SHELL_ICONS])
    write(VIEW, 'view.qrc', [n for n in names if n not in SHELL_ICONS])
    write(RESULTS, 'results.qrc', [], folder='results')

if __name__ == '__main__':
    main()
