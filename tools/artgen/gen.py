import json, math, os, re
import os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'game')

def dark(hexc, k=0.65):
    h = hexc.lstrip('#'); r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    return '#%02X%02X%02X' % (round(r * k), round(g * k), round(b * k))

def light(hexc, k=0.35):
    h = hexc.lstrip('#'); r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    return '#%02X%02X%02X' % tuple(round(c + (255 - c) * k) for c in (r, g, b))

def f(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s == '-0' else s

def rpoly(pts, r):
    """Closed polygon path with every corner rounded by a quadratic curve of radius r
    (r may be a list, one per corner)."""
    n = len(pts); rs = r if isinstance(r, list) else [r] * n
    segs = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        d1 = math.dist(p0, p1); d2 = math.dist(p1, p2)
        rr = min(rs[i], d1 / 2, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * rr / d1, p1[1] + (p0[1] - p1[1]) * rr / d1)
        b = (p1[0] + (p2[0] - p1[0]) * rr / d2, p1[1] + (p2[1] - p1[1]) * rr / d2)
        segs.append((a, p1, b))
    d = 'M%s %s' % (f(segs[0][2][0]), f(segs[0][2][1]))
    for i in range(1, n + 1):
        a, c, b = segs[i % n]
        d += ' L%s %s Q%s %s %s %s' % (f(a[0]), f(a[1]), f(c[0]), f(c[1]), f(b[0]), f(b[1]))
    return d + ' Z'

def svg(w, h, body, defs=''):
    out = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n' % (w, h, w, h)
    if defs:
        out += '<defs>\n' + defs + '</defs>\n'
    return out + body + '</svg>\n'

def vgrad(id, top, bottom, x1='0%', y1='0%', x2='0%', y2='100%'):
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></linearGradient>\n'
            % (id, x1, y1, x2, y2, top, bottom))

manifests = {}
def put(folder, name, text, world, pivot=(0.5, 0.5), ppu=100):
    """Writes a picture whose authored size is its world size at 100 px per unit: the viewBox keeps
    convenient drawing coordinates, width and height give the size the loader rasterises from."""
    w, h = world
    text = re.sub(r'width="[^"]*" height="[^"]*"', 'width="%s" height="%s"' % (f(w * ppu), f(h * ppu)), text, count=1)
    d = os.path.join(ROOT, folder); os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name + '.svg'), 'w') as fh:
        fh.write(text)
    manifests.setdefault(folder, {})[name] = {'file': name + '.svg', 'ppu': ppu,
                                              'pivot': [round(pivot[0], 4), round(pivot[1], 4)]}

# ---------------------------------------------------------------- HUD
PINK, PURPLE, MINT, ORANGE, BLUE = '#FF5C93', '#9B5CF0', '#21C4A8', '#FFB21E', '#3F8CFF'
SHADOW = '#5A3D6B'
HUD_SIZE = 0.24

def button(base, glyph, extra_defs=''):
    d = dark(base)
    defs = vgrad('face', light(base, 0.4), base) + extra_defs
    body = ('<ellipse cx="50" cy="56" rx="45" ry="42" fill="%s" fill-opacity="0.2"/>\n' % SHADOW +
            '<circle cx="50" cy="52" r="44.5" fill="%s"/>\n' % d +
            '<circle cx="50" cy="47" r="39.5" fill="url(#face)" stroke="%s" stroke-width="8"/>\n' % d +
            '<ellipse cx="38" cy="25" rx="17" ry="7" fill="#FFFFFF" fill-opacity="0.45"/>\n')
    return svg(100, 100, body + glyph(d, base), defs)

def shadowed(shape_fn, d, dy=3.5, op=0.55):
    """Draw a white glyph over a copy of itself in the button's dark shade, a little lower."""
    return ('<g transform="translate(0 %s)">' % f(dy) + shape_fn(d, op, True) + '</g>\n' +
            shape_fn(d, 1, False))

def g_quit(d, base):
    def shape(d, op, sh):
        fill = d if sh else '#FFFFFF'
        o = ' fill-opacity="%s"' % f(op) if sh else ''
        s = '<path d="M25 71 L25 31 Q25 23 33 23 L51 23 Q59 23 59 31 L59 71 Z" fill="%s"%s/>\n' % (fill, o)
        if not sh:
            s += '<path d="M31 67 L31 33 Q31 29 35 29 L49 29 Q53 29 53 33 L53 67 Z" fill="%s"/>\n' % d
            # door leaf swung open
            s += '<path d="M31 67 L31 29 L45 35 L45 71 Z" fill="%s" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>\n' % light(base, 0.55)
            s += '<circle cx="41" cy="52" r="2.6" fill="%s"/>\n' % d
        arrow = rpoly([(50, 43), (62, 43), (62, 34), (80, 48), (62, 62), (62, 53), (50, 53)], 3)
        s += '<path d="%s" fill="%s"%s stroke="%s" stroke-width="%s" stroke-linejoin="round"/>\n' % (
            arrow, fill, o, d if not sh else fill, '3' if not sh else '0')
        return s
    return shadowed(shape, d)

def gear_path(cx, cy, r_in, r_out, teeth):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        hw_out = math.pi / teeth * 0.42
        hw_in = math.pi / teeth * 0.62
        for a, r in ((a0 - hw_in, r_in), (a0 - hw_out, r_out), (a0 + hw_out, r_out), (a0 + hw_in, r_in)):
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return rpoly(pts, 2.2)

def g_settings(d, base):
    gp = gear_path(50, 47, 20, 29, 8)
    return ('<path d="%s" fill="%s" fill-opacity="0.55" transform="translate(0 3.5)"/>\n' % (gp, d) +
            '<path d="%s" fill="#FFFFFF"/>\n' % gp +
            '<circle cx="50" cy="47" r="9" fill="%s"/>\n' % light(base, 0.15) +
            '<circle cx="50" cy="47" r="9" fill="none" stroke="%s" stroke-width="3"/>\n' % d)

def arrow_button(left):
    base = MINT; d = dark(base)
    pts = [(10, 37), (48, 37), (48, 15), (90, 50), (48, 85), (48, 63), (10, 63)]
    rad = [9, 4, 8, 9, 8, 4, 9]
    if left:
        pts = [(100 - x, y) for x, y in pts]
    p = rpoly(pts, rad)
    hl = rpoly([(x, y) for x, y in ([(16, 42), (52, 42), (52, 27), (68, 40), (52, 42)] if not left else
                                      [(84, 42), (48, 42), (48, 27), (32, 40), (48, 42)])], 3)
    defs = vgrad('face', light(base, 0.45), base)
    body = ('<path d="%s" fill="%s" fill-opacity="0.2" transform="translate(0 6)"/>\n' % (p, SHADOW) +
            '<path d="%s" fill="%s" transform="translate(0 4)" stroke="%s" stroke-width="7" stroke-linejoin="round"/>\n' % (p, d, d) +
            '<path d="%s" fill="url(#face)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (p, d))
    hx = (lambda x: 100 - x) if left else (lambda x: x)
    body += '<path d="M%s 43 L%s 43" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>\n' % (f(hx(18)), f(hx(44)))
    body += '<path d="M%s 27 L%s 38" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>\n' % (f(hx(55)), f(hx(68)))
    return svg(100, 100, body, defs)

def g_albom(d, base):
    def shape(d, op, sh):
        if sh:
            return '<rect x="27" y="23" width="48" height="48" rx="7" fill="%s" fill-opacity="%s"/>\n' % (d, f(op))
        s = '<rect x="27" y="23" width="48" height="48" rx="7" fill="#FFFFFF"/>\n'
        s += '<rect x="27" y="23" width="10" height="48" rx="5" fill="%s"/>\n' % light(base, 0.55)
        s += '<path d="M37 23 L37 71" stroke="%s" stroke-width="2.5"/>\n' % light(base, 0.3)
        # the photo on the cover
        s += '<rect x="43" y="31" width="26" height="26" rx="4" fill="#E4F1FD" stroke="%s" stroke-width="2.5"/>\n' % d
        s += '<path d="M44.5 55.5 L44.5 49 Q51 42 57 48 Q62 45 67.5 49 L67.5 55.5 Z" fill="#21C4A8"/>\n'
        s += '<circle cx="62" cy="38" r="4" fill="#FFB21E"/>\n'
        s += '<path d="M48 63 L64 63" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % light(base, 0.3)
        return s
    return shadowed(shape, d)

def g_backStart(d, base):
    def shape(d, op, sh):
        fill = d if sh else '#FFFFFF'
        o = ' fill-opacity="%s"' % f(op) if sh else ''
        house = rpoly([(50, 19), (79, 45), (72, 45), (72, 72), (28, 72), (28, 45), (21, 45)], [5, 4, 2, 5, 5, 2, 4])
        s = '<path d="%s" fill="%s"%s/>\n' % (house, fill, o)
        if not sh:
            s += '<path d="M43 72 L43 58 Q43 52 50 52 Q57 52 57 58 L57 72 Z" fill="%s"/>\n' % d
            s += '<path d="M61 38 L61 25 Q61 23 63 23 L67 23 Q69 23 69 25 L69 45" fill="#FFFFFF"/>\n'
            heart = 'M50 46 Q44 41 44 37.5 Q44 34 47 34 Q49 34 50 36 Q51 34 53 34 Q56 34 56 37.5 Q56 41 50 46 Z'
            s += '<path d="%s" fill="%s"/>\n' % (heart, PINK)
        return s
    return shadowed(shape, d)

def nail_shape(cx, top, w, h):
    # a rounded nail: domed top, straight sides, slightly curved base
    x0, x1 = cx - w / 2, cx + w / 2
    return ('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' %
            (f(x0), f(top + h), f(x0), f(top + w / 2), f(x0), f(top), f(cx), f(top),
             f(x1), f(top), f(x1), f(top + w / 2))).replace(' Z', ' L%s %s Q%s %s %s %s Z' % (
                 f(x1), f(top + h), f(cx), f(top + h - 4), f(x0), f(top + h)))

def g_next(d, base):
    # a fingertip with a polished nail, and a big arrow pointing on
    finger = '<rect x="20" y="23" width="25" height="56" rx="12.5" fill="%s"%s/>\n'
    arrow = rpoly([(40, 40), (56, 40), (56, 27), (81, 47), (56, 67), (56, 54), (40, 54)], [3, 3, 5, 6, 5, 3, 3])
    s = '<g transform="translate(0 3.5)">' + finger % (d, ' fill-opacity="0.55"') + \
        '<path d="%s" fill="%s" fill-opacity="0.55"/></g>\n' % (arrow, d)
    s += finger % ('#FFFFFF', '')
    s += '<path d="%s" fill="#FFFFFF"/>\n' % arrow
    nail = nail_shape(32.5, 27, 17, 24)
    s += '<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (nail, PINK, dark(PINK))
    s += '<path d="M28 44 L28 35 Q28 32 30.5 31" fill="none" stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="2.6" stroke-linecap="round"/>\n'
    return s

def hand_glyph(ox, oy, k, fill, nails):
    """An open palm, fingers up, in a 0..40 x 0..46 box, placed at (ox, oy) scaled by k."""
    fingers = [(6, 10, 24), (13, 3, 31), (20.5, 1, 33), (28, 5, 29)]  # x, top, length
    s = '<g transform="translate(%s %s) scale(%s)">\n' % (f(ox), f(oy), f(k))
    for x, top, ln in fingers:
        s += '<rect x="%s" y="%s" width="7.4" height="%s" rx="3.7" fill="%s"/>\n' % (f(x), f(top), f(ln), fill)
    s += '<path d="%s" fill="%s"/>\n' % (rpoly([(-4, 18), (4, 24), (8, 30), (8, 40), (2, 32)], 3.5), fill)
    s += '<rect x="5" y="22" width="31" height="24" rx="11" fill="%s"/>\n' % fill
    if nails:
        for x, top, ln in fingers:
            s += '<rect x="%s" y="%s" width="4.4" height="5.6" rx="2.2" fill="%s"/>\n' % (f(x + 1.5), f(top + 1.5), PINK)
    s += '</g>\n'
    return s

def g_backHand(d, base):
    s = hand_glyph(36, 22.5, 1.1, d, False).replace('translate(36 22.5)', 'translate(36 26)')
    s = s.replace('fill="%s"/>' % d, 'fill="%s" fill-opacity="0.55"/>' % d)
    s += hand_glyph(36, 22.5, 1.1, '#FFFFFF', True)
    # round back arrow badge in the lower left
    s += '<circle cx="31" cy="62" r="14" fill="%s" stroke="%s" stroke-width="3.5"/>\n' % (ORANGE, dark(ORANGE))
    s += '<path d="M37 68 Q39 58 32 55 Q27.5 53 24.5 57" fill="none" stroke="#FFFFFF" stroke-width="4.5" stroke-linecap="round"/>\n'
    s += '<path d="%s" fill="#FFFFFF"/>\n' % rpoly([(20.5, 51), (29, 58.5), (19.5, 62)], 1.5)
    return s

def g_delite(d, base):
    p = 'M33 30 L67 64 M67 30 L33 64'
    return ('<path d="%s" stroke="%s" stroke-opacity="0.55" stroke-width="13" stroke-linecap="round" transform="translate(0 3.5)"/>\n' % (p, d) +
            '<path d="%s" stroke="#FFFFFF" stroke-width="13" stroke-linecap="round"/>\n' % p)

def g_save(d, base):
    p = 'M28 48 L43 62 L72 32'
    return ('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.55" stroke-width="13" stroke-linecap="round" stroke-linejoin="round" transform="translate(0 3.5)"/>\n' % (p, d) +
            '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>\n' % p)

def g_gift(d, base):
    rib = PINK; rd = dark(PINK)
    s = '<rect x="26" y="38" width="48" height="36" rx="6" fill="%s" fill-opacity="0.55" transform="translate(0 3.5)"/>\n' % d
    # bow loops
    s += '<path d="M50 36 Q36 18 30 28 Q26 36 50 36 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (rib, rd)
    s += '<path d="M50 36 Q64 18 70 28 Q74 36 50 36 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (rib, rd)
    # box and lid
    s += '<rect x="29" y="46" width="42" height="27" rx="4" fill="#FFFFFF"/>\n'
    s += '<rect x="25" y="36" width="50" height="13" rx="4" fill="#FFFFFF"/>\n'
    s += '<path d="M29 49 L71 49" stroke="%s" stroke-width="2.5"/>\n' % light(base, 0.2)
    s += '<rect x="45" y="36" width="10" height="37" fill="%s"/>\n' % rib
    s += '<circle cx="50" cy="36" r="5" fill="%s" stroke="%s" stroke-width="2.5"/>\n' % (rib, rd)
    return s

hud = [('quit', PINK, g_quit), ('settings', PURPLE, g_settings), ('albom', BLUE, g_albom),
       ('backStart', ORANGE, g_backStart), ('nextChoiseNail', MINT, g_next), ('backHand', PURPLE, g_backHand),
       ('delite', PINK, g_delite), ('save', MINT, g_save), ('gift', ORANGE, g_gift)]
for name, col, fn in hud:
    put('hud', name, button(col, fn), (HUD_SIZE, HUD_SIZE))
ARROW_SIZE = 0.3
for name, left in (('arrowLeft', True), ('arrowRight', False)):
    put('hud', name, arrow_button(left), (ARROW_SIZE, ARROW_SIZE))

# ---------------------------------------------------------------- FX (white, tinted by code)
put('fx', 'particle', svg(64, 64,
    '<circle cx="32" cy="32" r="32" fill="url(#g)"/>\n',
    '<radialGradient id="g" cx="50%" cy="50%" r="50%">'
    '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
    '<stop offset="35%" stop-color="#FFFFFF" stop-opacity="0.75"/>'
    '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>\n'), (0.2, 0.2))

def star4(cx, cy, ro, ri):
    d = 'M%s %s' % (f(cx), f(cy - ro))
    for i in range(4):
        a1 = -math.pi / 2 + i * math.pi / 2
        a2 = a1 + math.pi / 2
        p2 = (cx + ro * math.cos(a2), cy + ro * math.sin(a2))
        mid = a1 + math.pi / 4
        c = (cx + ri * math.cos(mid), cy + ri * math.sin(mid))
        d += ' Q%s %s %s %s' % (f(c[0]), f(c[1]), f(p2[0]), f(p2[1]))
    return d + ' Z'

put('fx', 'sparkle', svg(64, 64,
    '<circle cx="32" cy="32" r="24" fill="url(#g)"/>\n' +
    '<path d="%s" fill="#FFFFFF" stroke="#D8D8D8" stroke-width="2" stroke-linejoin="round"/>\n' % star4(32, 32, 29, 6) +
    '<circle cx="32" cy="32" r="5" fill="#FFFFFF"/>\n',
    '<radialGradient id="g" cx="50%" cy="50%" r="50%">'
    '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="0.7"/>'
    '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>\n'), (0.2, 0.2))

HEART = 'M32 56 Q6 40 6 22 Q6 9 18 9 Q27 9 32 18 Q37 9 46 9 Q58 9 58 22 Q58 40 32 56 Z'
put('fx', 'heart', svg(64, 64,
    '<path d="%s" fill="#FFFFFF" stroke="#B4B4B4" stroke-width="3.5" stroke-linejoin="round"/>\n' % HEART +
    '<path d="M44 46 Q52 38 53 28" fill="none" stroke="#E2E2E2" stroke-width="4" stroke-linecap="round"/>\n'), (0.16, 0.16))

put('fx', 'confetti', svg(48, 32,
    '<rect x="4" y="5" width="40" height="22" rx="6" fill="url(#g)" stroke="#BDBDBD" stroke-width="2.5"/>\n' +
    '<path d="M10 11 L26 11" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n',
    vgrad('g', '#FFFFFF', '#DCDCDC', '0%', '0%', '100%', '0%')), (0.12, 0.08))

# ---------------------------------------------------------------- UI
SKIN, CUFF = '#FFE3CC', PINK
sk = dark(SKIN)
def help_hand():
    stroke = 'stroke="%s" stroke-width="3.5"' % sk
    s = ''
    # back of the hand
    s += '<rect x="14" y="14" width="52" height="50" rx="19" fill="url(#skin)" %s/>\n' % stroke
    # thumb tucked along the left
    s += '<path d="%s" fill="%s" %s stroke-linejoin="round"/>\n' % (
        rpoly([(17, 38), (29, 44), (31, 58), (25, 61), (14, 50)], 6), SKIN, stroke)
    # curled fingers beside the pointing one
    for x in (44, 54):
        s += '<rect x="%s" y="42" width="11" height="27" rx="5.5" fill="%s" %s/>\n' % (f(x), SKIN, stroke)
    # the pointing finger
    s += '<rect x="26" y="36" width="19" height="60" rx="9.5" fill="%s" %s/>\n' % (SKIN, stroke)
    s += '<path d="M30.5 86 Q30.5 91 35.5 91.5 Q40.5 91 40.5 86 L40.5 80.5 Q35.5 78.5 30.5 80.5 Z" fill="%s" stroke="%s" stroke-width="2"/>\n' % (light(PINK, 0.35), dark(PINK))
    s += '<path d="M32 54 L39 54" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % sk
    s += '<ellipse cx="27" cy="28" rx="8" ry="4" fill="#FFFFFF" fill-opacity="0.55"/>\n'
    # sleeve cuff
    s += '<rect x="11" y="3" width="58" height="21" rx="9" fill="url(#cuff)" stroke="%s" stroke-width="3.5"/>\n' % dark(CUFF)
    s += '<ellipse cx="27" cy="9.5" rx="10" ry="3.2" fill="#FFFFFF" fill-opacity="0.5"/>\n'
    return s

# Pivot on the fingertip, so the arrow is placed right on the spot it points at.
put('ui', 'helpArrow', svg(80, 100, help_hand(), vgrad('cuff', light(CUFF, 0.4), CUFF) + vgrad('skin', '#FFF0E3', SKIN)),
    (0.24, 0.3), pivot=(35.5 / 80, 4.0 / 100))

put('ui', 'white', svg(8, 8, '<rect x="0" y="0" width="8" height="8" fill="#FFFFFF"/>\n'), (1, 1), ppu=8)

put('ui', 'shadow', svg(100, 32,
    '<ellipse cx="50" cy="16" rx="50" ry="16" fill="url(#g)"/>\n',
    '<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="50" '
    'gradientTransform="translate(50 16) scale(1 0.32)">'
    '<stop offset="0%" stop-color="#5A3D6B" stop-opacity="0.45"/>'
    '<stop offset="55%" stop-color="#5A3D6B" stop-opacity="0.3"/>'
    '<stop offset="100%" stop-color="#5A3D6B" stop-opacity="0"/></radialGradient>\n'), (0.5, 0.16))

exec(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'salon.py')).read())
for _module in ('clients.py', 'start.py', 'hands.py', 'care.py', 'styling.py', 'work.py'):
    exec(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), _module)).read())

for folder, sprites in manifests.items():
    with open(os.path.join(ROOT, folder, 'manifest.json'), 'w') as fh:
        lines = ['  %s: %s' % (json.dumps(k), json.dumps(v)) for k, v in sprites.items()]
        fh.write('{\n' + ',\n'.join(lines) + '\n}\n')
