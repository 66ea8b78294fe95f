# Daily gifts (assets/game/gifts): the calendar panel and its tiles, check, glow, countdown bar, the
# seven gift boxes (box and lid), the pictures that fly out of them, the shine and the HUD countdown
# plate. Standalone: python3 tools/artgen/gifts.py. Pictures are drawn in pixels at 100 px per world
# unit (SVG y down); put() records the pivot in the folder's manifest.
import json, math, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'game', 'gifts')
PINK, PURPLE, MINT, ORANGE, BLUE = '#FF5C93', '#9B5CF0', '#21C4A8', '#FFB21E', '#3F8CFF'
LILAC, PEACH, CREAM, TEXT = '#D9B8EE', '#FFD3A8', '#FFF6EC', '#5A3D6B'

def rgb(c):
    c = c.lstrip('#'); return [int(c[i:i + 2], 16) for i in (0, 2, 4)]

def hexc(v):
    return '#%02X%02X%02X' % tuple(max(0, min(255, round(x))) for x in v)

def dark(c, k=0.65):
    return hexc([x * k for x in rgb(c)])

def light(c, k=0.35):
    return hexc([x + (255 - x) * k for x in rgb(c)])

def f(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s

def svg(w, h, body, defs=''):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s%s</svg>\n'
            % (f(w), f(h), f(w), f(h), ('<defs>\n' + defs + '</defs>\n') if defs else '', body))

def vgrad(id, top, bottom):
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%"><stop offset="0%%" stop-color="%s"/>'
            '<stop offset="100%%" stop-color="%s"/></linearGradient>\n' % (id, top, bottom))

def rgrad(id, stops, user=None):
    """Radial gradient over each shape's box, or around a user-space centre (cx, cy, r)."""
    s = ''.join('<stop offset="%d%%" stop-color="%s" stop-opacity="%s"/>' % (o, c, f(a)) for o, c, a in stops)
    if user:
        return ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>\n'
                % (id, f(user[0]), f(user[1]), f(user[2]), s))
    return '<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">%s</radialGradient>\n' % (id, s)

manifest = {}
def put(name, w, h, body, defs='', pivot=(0.5, 0.5), border=None):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + '.svg'), 'w') as fh:
        fh.write(svg(w, h, body, defs))
    e = {'file': name + '.svg', 'ppu': 100, 'pivot': [round(pivot[0], 4), round(pivot[1], 4)]}
    if border: e['border'] = border
    manifest[name] = e

def rrect(x, y, w, h, r, fill, stroke=None, sw=3.5, extra=''):
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (f(x), f(y), f(w), f(h), f(r), fill)
    if stroke: s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + '/>\n'

def star_path(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n); r = ro if i % 2 == 0 else ri
        pts.append('%s %s' % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return 'M' + ' L'.join(pts) + ' Z'

def heart_path(cx, cy, s):
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx), f(cy + 0.9 * s), f(cx - 1.3 * s), f(cy + 0.1 * s), f(cx - 0.9 * s), f(cy - 0.9 * s), f(cx), f(cy - 0.35 * s),
        f(cx + 0.9 * s), f(cy - 0.9 * s), f(cx + 1.3 * s), f(cy + 0.1 * s), f(cx), f(cy + 0.9 * s)))

# ---------------------------------------------------------------- the calendar window
PW, PH = 250, 184
put('panel', PW, PH,
    rrect(3, 3, PW - 6, PH - 6, 26, 'url(#pg)', dark(LILAC), 4) +
    rrect(11, 24, PW - 22, PH - 35, 18, '#FFF7FB', light(LILAC, 0.1), 2.5) +
    '<ellipse cx="%s" cy="13" rx="%s" ry="4" fill="#FFFFFF" fill-opacity="0.45"/>\n' % (f(PW / 2), f(PW * 0.36)),
    vgrad('pg', light(LILAC, 0.25), LILAC))

RW, RH = 128, 30
put('ribbon', RW, RH,
    '<path d="M4 8 L20 8 L20 26 L4 26 L10 17 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n'
    % (dark(PINK, 0.85), dark(PINK)) +
    '<path d="M124 8 L108 8 L108 26 L124 26 L118 17 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n'
    % (dark(PINK, 0.85), dark(PINK)) +
    rrect(16, 3, RW - 32, 22, 9, 'url(#rg)', dark(PINK), 3) +
    '<ellipse cx="64" cy="8" rx="38" ry="2.6" fill="#FFFFFF" fill-opacity="0.45"/>\n',
    vgrad('rg', light(PINK, 0.3), PINK))

def tile(name, w, h, top, bottom, edge):
    put(name, w, h,
        rrect(2, 2, w - 4, h - 4, 12, 'url(#tg)', edge, 3.5) +
        '<ellipse cx="%s" cy="9" rx="%s" ry="3" fill="#FFFFFF" fill-opacity="0.5"/>\n' % (f(w / 2), f(w * 0.3)),
        vgrad('tg', top, bottom))

TW, TH, TW7 = 52, 66, 110
for suffix, w in (('', TW), ('7', TW7)):
    tile('tile%s_0' % suffix, w, TH, '#F1EAF6', '#DCD0E6', '#A897B8')
    tile('tile%s_1' % suffix, w, TH, '#FFF3E6', PEACH, dark(PEACH, 0.78))
    # the mask: the tile's inner shape, opaque
    put('tile%s_mask' % suffix, w, TH, rrect(4, 4, w - 8, TH - 8, 10, '#FFFFFF'))
    # a light band across a collectable tile, clipped to it by the mask
    put('tile%s_shine' % suffix, w, TH,
        '<path d="M%s 0 L%s 0 L%s %s L%s %s Z" fill="#FFFFFF" fill-opacity="0.38"/>\n'
        % (f(w * 0.25), f(w * 0.5), f(w * 0.5 - 30), f(TH), f(w * 0.25 - 30), f(TH)) +
        '<path d="M%s 0 L%s 0 L%s %s L%s %s Z" fill="#FFFFFF" fill-opacity="0.25"/>\n'
        % (f(w * 0.6), f(w * 0.68), f(w * 0.68 - 30), f(TH), f(w * 0.6 - 30), f(TH)))

# glow behind a collectable tile: soft golden halo with a ring of small stars
GW, GH = 96, 108
glow = '<ellipse cx="48" cy="54" rx="47" ry="53" fill="url(#gg)"/>\n'
put('glow', GW, GH, glow, rgrad('gg', [(0, '#FFF3B0', 0.95), (55, '#FFD85E', 0.6), (100, '#FFB21E', 0)]))
put('rays', 120, 120, ''.join(
    '<path d="M60 60 L%s %s L%s %s Z" fill="url(#r)"/>\n' % (
        f(60 + 60 * math.cos(math.radians(a - 7))), f(60 + 60 * math.sin(math.radians(a - 7))),
        f(60 + 60 * math.cos(math.radians(a + 7))), f(60 + 60 * math.sin(math.radians(a + 7))))
    for a in range(0, 360, 30)), rgrad('r', [(0, '#FFE58A', 0.9), (100, '#FFE58A', 0)], (60, 60, 60)))

put('check', 24, 24,
    '<circle cx="12" cy="12" r="10.5" fill="url(#cg)" stroke="%s" stroke-width="2.2"/>\n' % dark(MINT) +
    '<path d="M6.8 12.4 L10.4 16 L17.4 8.4" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" '
    'stroke-linejoin="round"/>\n', vgrad('cg', light(MINT, 0.3), MINT))

put('label_plate', 46, 13, rrect(1.5, 1.5, 43, 10, 5, CREAM, dark(PEACH, 0.8), 2))

# the countdown bar: a track, and one hour's share of the fill (left pivot; its x scale is the hours)
BAR_W, BAR_H = 40, 6
put('bar_back', BAR_W + 4, BAR_H + 4, rrect(1, 1, BAR_W + 2, BAR_H + 2, 4, '#EDE3F3', '#A897B8', 1.6))
put('bar_mask', BAR_W, BAR_H, rrect(0, 0, BAR_W, BAR_H, 3, '#FFFFFF'))
put('bar', BAR_W / 24.0, BAR_H, '<rect x="0" y="0" width="%s" height="%s" fill="%s"/>\n' % (f(BAR_W / 24.0 + 0.05), f(BAR_H), PINK),
    pivot=(0, 0.5))

put('close', 26, 26,
    '<circle cx="13" cy="13" r="11.5" fill="url(#xg)" stroke="%s" stroke-width="2.5"/>\n' % dark(PINK) +
    '<path d="M9 9 L17 17 M17 9 L9 17" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round"/>\n' +
    '<ellipse cx="10" cy="6.5" rx="4.5" ry="2" fill="#FFFFFF" fill-opacity="0.5"/>\n',
    vgrad('xg', light(PINK, 0.3), PINK))

put('timer_plate', 52, 15, rrect(1.5, 1.5, 49, 12, 6, '#FFFFFF', PINK, 2))

# ---------------------------------------------------------------- the seven boxes
DAYS = [  # box, ribbon
    (PINK, ORANGE), (PURPLE, MINT), (MINT, PINK), (ORANGE, PURPLE), (BLUE, ORANGE), ('#FF7AB8', BLUE), ('#FFC93C', PINK)]
BW, BH = 62, 43   # the box; the lid sits 0.43 above the box's pivot (its bottom centre)

def box_body(c, r, w=BW, h=BH):
    s = rrect(3, 2, w - 6, h - 4, 5, 'url(#bg)', dark(c), 3.5)
    s += '<rect x="%s" y="2" width="10" height="%s" fill="%s" stroke="%s" stroke-width="2"/>\n' % (f(w / 2 - 5), f(h - 4), r, dark(r))
    s += '<rect x="6" y="5" width="%s" height="4" rx="2" fill="#FFFFFF" fill-opacity="0.35"/>\n' % f(w - 12)
    for x, y in ((12, 17), (w - 14, 30), (15, 33), (w - 17, 13)):
        s += '<circle cx="%s" cy="%s" r="2.2" fill="#FFFFFF" fill-opacity="0.6"/>\n' % (f(x), f(y))
    return s

def lid_body(c, r, w=BW + 8):
    # band 14 px tall at the bottom of a 34 px picture, a round bow of two loops on top
    s = ''
    for side in (-1, 1):
        cx = w / 2
        s += ('<path d="M%s 18 C%s 3 %s -1 %s 9 C%s 17 %s 19 %s 18 Z" fill="%s" stroke="%s" stroke-width="2.5" '
              'stroke-linejoin="round"/>\n' % (f(cx), f(cx + side * 6), f(cx + side * 24), f(cx + side * 22),
                                                 f(cx + side * 20), f(cx + side * 8), f(cx), r, dark(r)))
        s += '<path d="M%s 15 C%s 9 %s 7 %s 11" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>\n' % (
            f(cx + side * 4), f(cx + side * 9), f(cx + side * 15), f(cx + side * 17), light(r, 0.45))
    s += rrect(2, 18, w - 4, 14, 5, 'url(#lg)', dark(c), 3.2)
    s += '<rect x="%s" y="18" width="10" height="14" fill="%s" stroke="%s" stroke-width="2"/>\n' % (f(w / 2 - 5), r, dark(r))
    s += '<circle cx="%s" cy="18" r="5" fill="%s" stroke="%s" stroke-width="2"/>\n' % (f(w / 2), light(r, 0.2), dark(r))
    s += '<rect x="7" y="21" width="%s" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.4"/>\n' % f(w - 14)
    return s

for d, (c, r) in enumerate(DAYS):
    put('box_%d' % d, BW, BH, box_body(c, r), vgrad('bg', light(c, 0.25), c), pivot=(0.5, 0))
    put('lid_%d' % d, BW + 8, 34, lid_body(c, r), vgrad('lg', light(c, 0.35), light(c, 0.05)), pivot=(0.5, 3.0 / 34))
    # the small box that breathes on the day's tile: box and lid in one picture
    mini = ('<g transform="translate(4 26)">' + box_body(c, r) + '</g>\n' +
            '<g transform="translate(0 0)">' + lid_body(c, r) + '</g>\n')
    put('mini_%d' % d, BW + 8, 71, mini, vgrad('bg', light(c, 0.25), c) + vgrad('lg', light(c, 0.35), light(c, 0.05)))

# ---------------------------------------------------------------- what flies out of the boxes
def item(name, body, defs=''):
    put('item_' + name, 40, 40, body, defs)

item('ring', '<circle cx="20" cy="24" r="11" fill="none" stroke="%s" stroke-width="5"/>\n' % '#F2B531' +
     '<circle cx="20" cy="24" r="11" fill="none" stroke="#FFE38A" stroke-width="2"/>\n' +
     '<path d="M13 11 L20 4 L27 11 L20 17 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % (light(PINK, 0.2), dark(PINK)) +
     '<path d="M16 10 L20 6.5 L22 9 Z" fill="#FFFFFF" fill-opacity="0.7"/>\n')
item('gem', '<path d="M8 15 L14 7 L26 7 L32 15 L20 34 Z" fill="url(#g)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % dark(BLUE) +
     '<path d="M8 15 L32 15 M14 7 L17 15 L20 34 L23 15 L26 7" fill="none" stroke="%s" stroke-width="1.5"/>\n' % dark(BLUE, 0.8) +
     '<path d="M15 9 L18 9 L16 13 Z" fill="#FFFFFF" fill-opacity="0.8"/>\n', vgrad('g', light(BLUE, 0.5), BLUE))
item('heart', '<path d="%s" fill="url(#g)" stroke="%s" stroke-width="2.5"/>\n' % (heart_path(20, 21, 14), dark(PINK)) +
     '<ellipse cx="13.5" cy="14" rx="4" ry="2.5" fill="#FFFFFF" fill-opacity="0.6"/>\n', vgrad('g', light(PINK, 0.35), PINK))
item('star', '<path d="%s" fill="url(#g)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (star_path(20, 21, 17, 8), dark(ORANGE)) +
     '<circle cx="16" cy="16" r="2.4" fill="#FFFFFF" fill-opacity="0.7"/>\n', vgrad('g', '#FFE27A', ORANGE))
def flower(cx, cy, petal, centre):
    s = ''
    for i in range(5):
        a = math.radians(-90 + i * 72)
        s += '<circle cx="%s" cy="%s" r="7.5" fill="%s" stroke="%s" stroke-width="2"/>\n' % (
            f(cx + 9 * math.cos(a)), f(cy + 9 * math.sin(a)), petal, dark(petal))
    return s + '<circle cx="%s" cy="%s" r="6" fill="%s" stroke="%s" stroke-width="2"/>\n' % (f(cx), f(cy), centre, dark(centre))
item('flower', flower(20, 20, light(PURPLE, 0.35), ORANGE))
item('bow', '<path d="M20 20 C10 8 3 10 4 20 C3 30 10 32 20 20 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (light(PINK, 0.2), dark(PINK)) +
     '<path d="M20 20 C30 8 37 10 36 20 C37 30 30 32 20 20 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (light(PINK, 0.2), dark(PINK)) +
     '<circle cx="20" cy="20" r="5" fill="%s" stroke="%s" stroke-width="2"/>\n' % (PINK, dark(PINK)))
item('polish', rrect(12, 16, 16, 20, 5, 'url(#g)', dark(MINT), 2.5) + rrect(15, 4, 10, 13, 2.5, TEXT, dark(TEXT, 0.8), 1.5) +
     '<rect x="15" y="20" width="3" height="11" rx="1.5" fill="#FFFFFF" fill-opacity="0.55"/>\n', vgrad('g', light(MINT, 0.4), MINT))
item('bracelet', '<ellipse cx="20" cy="21" rx="15" ry="10" fill="none" stroke="%s" stroke-width="4"/>\n' % light(PURPLE, 0.2) +
     ''.join('<circle cx="%s" cy="%s" r="3.6" fill="%s" stroke="%s" stroke-width="1.5"/>\n' % (
         f(20 + 15 * math.cos(math.radians(a))), f(21 + 10 * math.sin(math.radians(a))), col, dark(col))
         for a, col in zip(range(0, 360, 45), [PINK, ORANGE, MINT, BLUE] * 2)))
item('butterfly', '<path d="M20 20 C12 4 2 6 5 16 C7 22 14 22 20 20 Z" fill="%s" stroke="%s" stroke-width="2.2"/>\n' % (light(BLUE, 0.3), dark(BLUE)) +
     '<path d="M20 20 C28 4 38 6 35 16 C33 22 26 22 20 20 Z" fill="%s" stroke="%s" stroke-width="2.2"/>\n' % (light(BLUE, 0.3), dark(BLUE)) +
     '<path d="M20 21 C14 26 9 33 13 35 C17 36 19 28 20 21 Z" fill="%s" stroke="%s" stroke-width="2"/>\n' % (light(PINK, 0.3), dark(PINK)) +
     '<path d="M20 21 C26 26 31 33 27 35 C23 36 21 28 20 21 Z" fill="%s" stroke="%s" stroke-width="2"/>\n' % (light(PINK, 0.3), dark(PINK)) +
     '<rect x="18.5" y="12" width="3" height="20" rx="1.5" fill="%s"/>\n' % TEXT)

# the shine that turns behind an opened box: soft rays around a warm centre
SH = 200
rays = ''.join('<path d="M100 100 L%s %s L%s %s Z" fill="url(#ray)"/>\n' % (
    f(100 + 100 * math.cos(math.radians(a - 6))), f(100 + 100 * math.sin(math.radians(a - 6))),
    f(100 + 100 * math.cos(math.radians(a + 6))), f(100 + 100 * math.sin(math.radians(a + 6))))
    for a in range(0, 360, 24))
put('shine', SH, SH, rays + '<circle cx="100" cy="100" r="46" fill="url(#core)"/>\n',
    rgrad('ray', [(0, '#FFF6C8', 0.95), (60, '#FFE07A', 0.55), (100, '#FFE07A', 0)], (100, 100, 100)) +
    rgrad('core', [(0, '#FFFFFF', 0.9), (100, '#FFF3B0', 0)]))

with open(os.path.join(ROOT, 'manifest.json'), 'w') as fh:
    fh.write('{\n' + ',\n'.join('  %s: %s' % (json.dumps(k), json.dumps(v)) for k, v in manifest.items()) + '\n}\n')
