# Client characters: cut-out rig parts, clips and controllers (assets/anim/client_<c>), run from gen.py.
# Part drawings use 1000 viewBox units per world unit with the origin at the part's pivot (y down), so a
# joint position in the rig (metres of the world) is the same number /1000 in every drawing.
import colorsys

ANIM = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'anim')
PLUM = '#4A3358'      # eyes: the darkest colour of a character, never black
MOUTH = '#A8405E'
SW = 30               # outline of the rig parts, 3 px at 100 px per unit

def shade(hexc, k=0.65, sat=1.0):
    """Outline colour: the fill darkened by about 35 % in lightness, keeping its hue, so pale fills stay warm
    instead of turning grey."""
    h = hexc.lstrip('#'); r, g, b = (int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))
    hh, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(hh, l * k, min(1, s * sat))
    return '#%02X%02X%02X' % (round(r * 255), round(g * 255), round(b * 255))

def line_of(c):
    """Outline colour of a fill. Yellows keep the plain channel darkening (golden brown, not olive)."""
    h = c.lstrip('#'); r, g, b = (int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))
    hue = colorsys.rgb_to_hls(r, g, b)[0] * 360
    return dark(c) if 35 <= hue <= 65 else shade(c, 0.65, 0.7)

def st(c, w=SW):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (line_of(c), f(w))

# ---------------------------------------------------------------- the clients
CLIENTS = [
    dict(skin='#FFE0C9', hair='#E8683F', cloth='#A8E0D1', trim='#21C4A8', acc='#FFB21E', style='wavy'),
    dict(skin='#E9BC92', hair='#3D3047', cloth='#D9B8EE', trim='#9B5CF0', acc='#FF5C93', style='bun'),
    dict(skin='#B97A50', hair='#F7C95A', cloth='#A9CBF7', trim='#3F8CFF', acc='#FF5C93', style='bob'),
    dict(skin='#7C4B33', hair='#4A2C26', cloth='#F7B8CF', trim='#FF5C93', acc='#21C4A8', style='puffs'),
]

# Rig joints (world units, Body-local, y up) shared by every client and by scenes/client_rig.cpp.
HEAD_Y = 0.50          # neck base: the head's pivot
TORSO_Y = -0.06        # the torso's bottom edge, just below the table top
SHOULDER = (0.165, 0.47)
UPPER_LEN = 0.19       # shoulder to elbow
FORE_LEN = 0.17        # elbow to wrist
FACE_C = (0, -300)     # head drawing: centre of the face, rx, ry
FACE_R = (222, 212)

def part_svg(box, body, defs=''):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    return svg(w, h, '<g transform="translate(%s %s)">\n%s</g>\n' % (f(-x0), f(-y0), body), defs), (w / 1000, h / 1000), \
        (-x0 / w, y1 / h)

PAD = 40  # clear border around every part, so no edge pixel is cut even at the smallest raster

def put_part(c, name, box, body, defs=''):
    box = (box[0] - PAD, box[1] - PAD, box[2] + PAD, box[3] + PAD)
    text, size, pivot = part_svg(box, body, defs)
    put(os.path.join(ANIM, 'client_%d' % c), name, text, size, pivot)

def ell(cx, cy, rx, ry, fill, extra=''):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>\n' % (f(cx), f(cy), f(rx), f(ry), fill, extra)

def circ(cx, cy, r, fill, extra=''):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>\n' % (f(cx), f(cy), f(r), fill, extra)

def path(d, fill, extra=''):
    return '<path d="%s" fill="%s" %s/>\n' % (d, fill, extra)

def blob(cx, cy, r, n, bump, phase=0):
    """A fluffy round shape: n bumps of size bump around a circle of radius r (curly hair, clouds)."""
    pts = []
    for i in range(n):
        a0 = 2 * math.pi * (i + phase) / n
        a1 = 2 * math.pi * (i + 1 + phase) / n
        am = (a0 + a1) / 2
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        cpt = (cx + (r + bump) * 1.05 * math.cos(am), cy + (r + bump) * 1.05 * math.sin(am))
        pts.append((cpt, p1))
    start = (cx + r * math.cos(2 * math.pi * phase / n), cy + r * math.sin(2 * math.pi * phase / n))
    d = 'M%s %s' % (f(start[0]), f(start[1]))
    for cpt, p1 in pts:
        d += ' Q%s %s %s %s' % (f(cpt[0]), f(cpt[1]), f(p1[0]), f(p1[1]))
    return d + ' Z'

def shine(cx, cy, rx, ry, op=0.35, rot=0):
    t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ''
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" fill-opacity="%s"%s/>\n' % (
        f(cx), f(cy), f(rx), f(ry), f(op), t)

# ---------------------------------------------------------------- head, face, hair
def head(k):
    s = k['skin']
    fx, fy = FACE_C; rx, ry = FACE_R
    b = '<rect x="-62" y="-140" width="124" height="165" rx="40" fill="%s" %s/>\n' % (shade(s, 0.88), st(s))
    for side in (-1, 1):
        b += circ(side * (rx - 6), fy + 10, 44, s, st(s))
        b += circ(side * (rx - 2), fy + 10, 18, shade(s, 0.88))
    b += ell(0, -95, 70, 26, shade(s, 0.78, 0.7), 'fill-opacity="0.6"')  # shadow under the chin
    b += ell(fx, fy, rx, ry, 'url(#skin)', st(s))
    b += shine(fx - 95, fy - 110, 55, 26, 0.3, -25)
    defs = vgrad('skin', light(s, 0.12), s)
    return (-280, -540, 280, 40), b, defs

def eyes(k, mode):
    fx, fy = FACE_C
    h = k['skin'].lstrip('#')
    dark_skin = colorsys.rgb_to_hls(*(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)))[1] < 0.45
    b = ''
    ey = fy + 10
    for side in (-1, 1):
        x = side * 88
        if mode == 'open':
            if dark_skin:  # a soft light rim keeps the eyes readable on dark skin
                b += ell(x, ey, 39, 49, '#FFFFFF', 'fill-opacity="0.55"')
            b += ell(x, ey, 31, 41, PLUM)
            if k['style'] in ('wavy', 'bun'):  # two little lashes at the outer corner
                for dx, dy, ex, ey2 in ((22, -30, 40, -46), (30, -18, 50, -28)):
                    b += path('M%s %s L%s %s' % (f(x + side * dx), f(ey + dy), f(x + side * ex), f(ey + ey2)), 'none',
                              'stroke="%s" stroke-width="9" stroke-linecap="round"' % PLUM)
            b += circ(x + 10, ey - 15, 12, '#FFFFFF')
            b += circ(x - 9, ey + 14, 5.5, '#FFFFFF', 'fill-opacity="0.7"')
        elif mode == 'blink':
            b += path('M%s %s Q%s %s %s %s' % (f(x - 33), f(ey + 4), f(x), f(ey + 26), f(x + 33), f(ey + 4)), 'none',
                      'stroke="%s" stroke-width="16" stroke-linecap="round"' % PLUM)
        else:  # happy: upturned arcs
            b += path('M%s %s Q%s %s %s %s' % (f(x - 34), f(ey + 12), f(x), f(ey - 34), f(x + 34), f(ey + 12)), 'none',
                      'stroke="%s" stroke-width="17" stroke-linecap="round"' % PLUM)
        # brows in the hair's shade
        bx, by = x + side * 6, ey - 78 - (10 if mode == 'happy' else 0)
        b += path('M%s %s Q%s %s %s %s' % (f(bx - 30), f(by + 6), f(bx), f(by - 10), f(bx + 30), f(by + 6)), 'none',
                  'stroke="%s" stroke-width="13" stroke-linecap="round"' % shade(k['hair'], 0.8))
    return b

def face(k, mode):
    s = k['skin']
    fx, fy = FACE_C
    b = ''
    cheek = '#FF7FA6'
    for side in (-1, 1):
        b += ell(side * 140, fy + 82, 44 if mode == 'happy' else 40, 25, cheek,
                 'fill-opacity="%s"' % ('0.55' if mode == 'happy' else '0.4'))
    if k['style'] == 'wavy':  # freckles
        for side in (-1, 1):
            for dx, dy in ((-18, -4), (8, 8), (22, -10)):
                b += circ(side * 140 + dx, fy + 58 + dy, 6, shade(s, 0.8), 'fill-opacity="0.55"')
    b += eyes(k, 'happy' if mode == 'happy' else mode)
    b += path('M-14 %s Q0 %s 14 %s' % (f(fy + 60), f(fy + 72), f(fy + 60)), 'none',
              'stroke="%s" stroke-width="10" stroke-linecap="round"' % shade(s, 0.78))
    my = fy + 110
    if mode == 'happy':
        b += path('M-70 %s Q0 %s 70 %s Q0 %s -70 %s Z' % (f(my - 8), f(my + 100), f(my - 8), f(my + 4), f(my - 8)),
                  '#C2386B', 'stroke="%s" stroke-width="10" stroke-linejoin="round"' % MOUTH)
        b += path('M-34 %s Q0 %s 34 %s Q0 %s -34 %s Z' % (f(my + 38), f(my + 66), f(my + 38), f(my + 26), f(my + 38)), '#FF9CC0')
    else:
        b += path('M-46 %s Q0 %s 46 %s' % (f(my - 6), f(my + 36), f(my - 6)), 'none',
                  'stroke="%s" stroke-width="16" stroke-linecap="round"' % MOUTH)
    if k['style'] == 'puffs':  # round glasses
        g = k['acc']
        for side in (-1, 1):
            b += circ(side * 92, fy + 8, 66, '#FFFFFF', 'fill-opacity="0.18" stroke="%s" stroke-width="16"' % g)
            b += path('M%s %s L%s %s' % (f(side * 66), f(fy - 40), f(side * 40), f(fy - 12)), 'none',
                      'stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="9" stroke-linecap="round"')
        b += path('M-28 %s Q0 %s 28 %s' % (f(fy - 2), f(fy - 18), f(fy - 2)), 'none', 'stroke="%s" stroke-width="14"' % g)
        b += path('M%s %s L%s %s M%s %s L%s %s' % (f(-158), f(fy - 4), f(-210), f(fy - 14), f(158), f(fy - 4), f(210), f(fy - 14)),
                  'none', 'stroke="%s" stroke-width="14" stroke-linecap="round"' % g)
    return (-250, -430, 250, -70), b

def flower(cx, cy, r, col):
    b = ''
    for i in range(5):
        a = math.radians(i * 72 - 90)
        b += circ(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), r * 0.5, col, st(col, 16))
    b += circ(cx, cy, r * 0.42, '#FFE08A', st('#FFE08A', 14))
    return b

def star5(cx, cy, ro, ri, rot=-90):
    pts = []
    for i in range(10):
        a = math.radians(rot + i * 36)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return rpoly(pts, [ro * 0.18 if i % 2 == 0 else ri * 0.2 for i in range(10)])

def hair(k):
    """(back, front): drawings in the head's frame."""
    hc = k['hair']; fx, fy = FACE_C; rx, ry = FACE_R
    o = st(hc)
    hl = light(hc, 0.3)
    if k['style'] == 'wavy':
        # long waves falling behind the shoulders
        pts = 'M-250 -330 Q-300 -600 0 -590 Q300 -600 250 -330 Q300 -200 270 -90 Q320 0 280 90 Q250 170 170 150 ' \
              'Q120 180 80 120 L-80 120 Q-120 180 -170 150 Q-250 170 -280 90 Q-320 0 -270 -90 Q-300 -200 -250 -330 Z'
        back = path(pts, 'url(#hair)', o)
        back += path('M-215 -120 Q-250 -20 -215 80 M215 -120 Q250 -20 215 80', 'none',
                     'stroke="%s" stroke-width="18" stroke-linecap="round"' % shade(hc, 0.82))
        front = path('M-236 -250 Q-262 -470 -60 -520 Q140 -555 232 -410 Q250 -330 236 -250 Q205 -330 150 -380 '
                     'Q80 -340 0 -400 Q-70 -340 -150 -390 Q-190 -330 -236 -250 Z', 'url(#hair)', o)
        # side locks in front of the ears
        for side in (-1, 1):
            front += path('M%s -330 Q%s -200 %s -120 Q%s -150 %s -250 Z' % (
                f(side * 238), f(side * 270), f(side * 214), f(side * 190), f(side * 205)), hc, o)
        front += path('M-140 -480 Q-60 -515 40 -505', 'none', 'stroke="%s" stroke-width="20" stroke-linecap="round" stroke-opacity="0.6"' % hl)
        front += path(star5(150, -450, 62, 28, -72), k['acc'], st(k['acc'], 18))
        front += shine(135, -470, 16, 9, 0.6)
        return (-340, -620, 340, 200), back, (-290, -570, 290, -100), front
    if k['style'] == 'bun':
        back = circ(0, -575, 115, 'url(#hair)', o)
        back += path('M-40 -650 Q0 -672 40 -650', 'none', 'stroke="%s" stroke-width="16" stroke-linecap="round"' % hl)
        back += ell(0, -330, 245, 240, 'url(#hair)', o)
        front = path('M-236 -240 Q-250 -520 0 -528 Q250 -520 236 -240 Q215 -360 150 -410 Q70 -440 16 -420 '
                     'Q-40 -460 -130 -420 Q-200 -380 -236 -240 Z', 'url(#hair)', o)
        front += path('M-150 -470 Q-80 -505 0 -500', 'none', 'stroke="%s" stroke-width="18" stroke-linecap="round" stroke-opacity="0.5"' % hl)
        front += flower(120, -560, 95, k['acc'])
        for side in (-1, 1):  # earrings
            front += circ(side * 222, -232, 20, '#FFE08A', st('#FFE08A', 12))
        return (-290, -700, 290, -80), back, (-270, -670, 250, -200), front
    if k['style'] == 'bob':
        # a chin-length bob whose ends flip outwards
        back = path('M-250 -330 Q-270 -590 0 -585 Q270 -590 250 -330 Q258 -220 276 -160 Q292 -104 244 -108 '
                    'Q196 -114 168 -150 L-168 -150 Q-196 -114 -244 -108 Q-292 -104 -276 -160 Q-258 -220 -250 -330 Z',
                    'url(#hair)', o)
        front = path('M-238 -240 Q-262 -540 0 -548 Q262 -540 238 -240 Q226 -330 192 -378 Q110 -330 -10 -392 '
                     'Q-120 -446 -196 -366 Q-226 -330 -238 -240 Z', 'url(#hair)', o)
        for side in (-1, 1):
            front += path('M%s -330 Q%s -220 %s -150 Q%s -170 %s -240 Z' % (
                f(side * 240), f(side * 262), f(side * 232), f(side * 206), f(side * 208)), hc, o)
        front += path('M60 -372 Q120 -352 176 -380', 'none', 'stroke="%s" stroke-width="14" stroke-linecap="round" stroke-opacity="0.7"' % shade(hc, 0.8))
        a = k['acc']
        front += path('M-230 -410 Q0 -610 230 -410', 'none', 'stroke="%s" stroke-width="56" stroke-linecap="round"' % shade(a, 0.65, 0.7))
        front += path('M-230 -410 Q0 -610 230 -410', 'none', 'stroke="%s" stroke-width="32" stroke-linecap="round"' % a)
        front += path('M-150 -475 Q-90 -502 -30 -510', 'none', 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="10" stroke-linecap="round"')
        bx, by = 150, -480
        front += path(rpoly([(bx, by), (bx + 78, by - 58), (bx + 88, by + 38)], 22), a, st(a, 18))
        front += path(rpoly([(bx, by), (bx - 78, by - 58), (bx - 88, by + 38)], 22), a, st(a, 18))
        front += circ(bx, by, 26, light(a, 0.3), st(a, 14))
        return (-310, -610, 310, -90), back, (-300, -600, 300, -120), front
    # puffs: two curly puffs and a curly hairline
    back = ''
    for side in (-1, 1):
        back += path(blob(side * 235, -520, 110, 9, 34, 0.3), 'url(#hair)', o)
        back += path(blob(side * 235, -520, 55, 6, 18), 'none', 'stroke="%s" stroke-width="14" stroke-opacity="0.5"' % hl)
    back += ell(0, -330, 240, 236, 'url(#hair)', o)
    front = path('M-232 -260 Q-250 -525 0 -530 Q250 -525 232 -260 Q230 -350 180 -390 Q150 -360 120 -405 Q90 -370 '
                 '50 -412 Q20 -378 -20 -414 Q-55 -376 -92 -410 Q-120 -366 -155 -398 Q-190 -360 -205 -340 Q-225 -320 -232 -260 Z',
                 'url(#hair)', o)
    for side in (-1, 1):  # bobbles at the puffs
        front += circ(side * 175, -470, 34, '#FFB21E', st('#FFB21E', 14))
        front += shine(side * 175 - 10, -482, 11, 7, 0.6)
    front += path('M-120 -480 Q-40 -505 40 -498', 'none', 'stroke="%s" stroke-width="16" stroke-linecap="round" stroke-opacity="0.5"' % hl)
    return (-400, -700, 400, -100), back, (-260, -560, 260, -230), front

# ---------------------------------------------------------------- torso and arms
def torso(k):
    c, t = k['cloth'], k['trim']
    top = -(HEAD_Y + 0.04 - TORSO_Y) * 1000   # 0.04 above the neck base
    sx = SHOULDER[0] * 1000
    d = rpoly([(-sx - 15, top), (-70, top), (0, top + 50), (70, top), (sx + 15, top), (215, 0), (-215, 0)],
              [70, 20, 40, 20, 70, 30, 30])
    b = path(d, 'url(#cloth)', st(c))
    style = k['style']
    if style == 'wavy':      # round white collar and buttons
        for side in (-1, 1):
            b += path(rpoly([(0, top + 46), (side * 95, top + 4), (side * 120, top + 70), (side * 40, top + 110)], 28),
                      '#FFFFFF', st('#E3F6F1'))
        for y in (top + 190, top + 300, top + 410):
            b += circ(0, y, 20, t, st(t, 12))
    elif style == 'bun':     # purple V trim and a heart pocket
        b += path('M-80 %s L0 %s L80 %s' % (f(top + 4), f(top + 120), f(top + 4)), 'none',
                  'stroke="%s" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"' % t)
        hx, hy = 95, top + 290
        b += path(rpoly([(hx - 55, hy - 40), (hx + 55, hy - 40), (hx + 55, hy + 50), (hx - 55, hy + 50)], 14), light(c, 0.4), st(c, 18))
        b += path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(hx), f(hy + 30), f(hx - 36), f(hy + 5), f(hx - 28), f(hy - 14), f(hx - 18), f(hy - 30), f(hx), f(hy - 12),
            f(hx + 18), f(hy - 30), f(hx + 28), f(hy - 14), f(hx + 36), f(hy + 5), f(hx), f(hy + 30)), k['acc'])
    elif style == 'bob':     # stripes and a sailor tie
        for y in (top + 220, top + 330, top + 440):
            w = 150 + (y - top) * 0.13
            b += '<rect x="%s" y="%s" width="%s" height="40" rx="20" fill="#FFFFFF" fill-opacity="0.75"/>\n' % (f(-w), f(y), f(2 * w))
        b += path(rpoly([(-60, top + 10), (60, top + 10), (0, top + 110)], 14), t, st(t, 16))
        b += circ(0, top + 100, 26, t, st(t, 14))
    else:                    # big star and a bead necklace
        b += path(star5(0, top + 300, 105, 50), '#FFFFFF', st('#FFE08A', 18))
        b += path(star5(0, top + 300, 70, 33), t)
        for i in range(9):
            a = math.radians(200 + i * 17.5)
            b += circ(76 * math.cos(a) * 1.25, top + 30 - 70 * math.sin(a) * 0.9, 15, '#FFE08A' if i % 2 else k['acc'],
                      st('#FFE08A', 8))
    b += shine(-120, top + 110, 40, 18, 0.35, -60)
    return (-250, top - 25, 250, 25), b, vgrad('cloth', light(c, 0.3), c)

def upper_arm(k, side):
    s, c = k['skin'], k['cloth']
    L = UPPER_LEN * 1000
    b = '<rect x="-58" y="-58" width="116" height="%s" rx="58" fill="%s" %s/>\n' % (f(L + 116), s, st(s))
    # a puffed short sleeve with a trim band
    sl = L * 0.62
    b += path('M-78 %s L-78 -10 Q-78 -84 0 -84 Q78 -84 78 -10 L78 %s Q40 %s 0 %s Q-40 %s -78 %s Z' % (
        f(sl - 30), f(sl - 30), f(sl + 6), f(sl + 6), f(sl + 6), f(sl - 30)), 'url(#cloth)', st(c))
    b += path('M-66 %s Q0 %s 66 %s' % (f(sl - 34), f(sl - 2), f(sl - 34)), 'none',
              'stroke="%s" stroke-width="18" stroke-linecap="round"' % k['trim'])
    b += shine(-side * 30, -20, 16, 34, 0.4)
    return (-100, -105, 100, L + 80), b, vgrad('cloth', light(c, 0.3), c)

def forearm(k, side):
    s = k['skin']
    L = FORE_LEN * 1000
    b = '<rect x="-50" y="-50" width="100" height="%s" rx="50" fill="%s" %s/>\n' % (f(L + 90), s, st(s))
    return (-70, -70, 70, L + 60), b

def open_hand(k, side):
    """An open hand for waving and cheering, fingers spread away from the wrist: one silhouette, drawn as
    an outline pass under a fill pass so the fingers join the palm without seams."""
    s = k['skin']
    line = line_of(s)
    inner = -side
    strokes = []
    for a, ln in ((-40, 120), (-14, 140), (12, 138), (36, 118)):
        t = math.radians(a * -inner)
        strokes.append((math.sin(t) * 22, 62, math.sin(t) * ln, 62 + math.cos(t) * ln))
    thumb = (inner * 30, 50, inner * 96, 14)
    out = ''
    for w, col in ((34 + 2 * SW, line), (34, s)):
        for x0, y0, x1, y1 in strokes + [thumb]:
            out += '<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
                f(x0), f(y0), f(x1), f(y1), col, f(w))
        out += ell(0, 64, 54 + (SW if col == line else 0), 50 + (SW if col == line else 0), col)
    out += shine(-inner * 16, 52, 18, 10, 0.3)
    return (-170, -60, 170, 260), out

def hand(k, side, flat=False):
    """side -1: the screen-left hand (its thumb towards +x when hanging), +1 the other."""
    s = k['skin']
    o = st(s)
    inner = -side
    if not flat:
        b = ell(inner * 46, 44, 32, 50, s, o + ' transform="rotate(%s %s 44)"' % (f(-inner * 28), f(inner * 46)))
        b += ell(0, 76, 62, 70, s, o)
        b += path('M%s 100 Q%s 118 %s 122' % (f(-inner * 24), f(-inner * 6), f(inner * 14)), 'none',
                  'stroke="%s" stroke-width="10" stroke-linecap="round" stroke-opacity="0.6"' % shade(s, 0.85))
        return (-110, -40, 110, 170), b
    # lying flat on the table, fingers towards the viewer: one mitten shape with finger grooves, over its
    # soft shadow on the table top
    b = ell(0, 150, 78, 26, '#5A3D6B', 'fill-opacity="0.16"')
    b += ell(inner * 56, 50, 28, 44, s, o + ' transform="rotate(%s %s 50)"' % (f(inner * 38), f(inner * 56)))
    mitt = rpoly([(-66, -10), (66, -10), (72, 110), (50, 150), (-50, 150), (-72, 110)], [50, 50, 40, 34, 34, 40])
    b += path(mitt, s, o)
    for dx in (-30, 0, 30):
        b += path('M%s 104 L%s 140' % (f(dx), f(dx)), 'none',
                  'stroke="%s" stroke-width="10" stroke-linecap="round" stroke-opacity="0.5"' % shade(s, 0.8, 0.7))
    b += shine(-inner * 18, 34, 24, 12, 0.3)
    return (-110, -40, 110, 185), b

def write_parts(c, k):
    box, b, d = head(k); put_part(c, 'head', box, b, d)
    for mode, name in (('open', 'face'), ('blink', 'face_blink'), ('happy', 'face_happy')):
        box, b = face(k, mode); put_part(c, name, box, b)
    hdefs = vgrad('hair', light(k['hair'], 0.18), shade(k['hair'], 0.92))
    bb, back, fb, front = hair(k)
    put_part(c, 'hair_back', bb, back, hdefs)
    put_part(c, 'hair_front', fb, front, hdefs)
    box, b, d = torso(k); put_part(c, 'torso', box, b, d)
    for side, sfx in ((-1, 'l'), (1, 'r')):
        box, b, d = upper_arm(k, side); put_part(c, 'arm_' + sfx, box, b, d)
        box, b = forearm(k, side); put_part(c, 'forearm_' + sfx, box, b)
        box, b = hand(k, side); put_part(c, 'hand_' + sfx, box, b)
        box, b = hand(k, side, True); put_part(c, 'hand_flat_' + sfx, box, b)
        box, b = open_hand(k, side); put_part(c, 'hand_open_' + sfx, box, b)

# ---------------------------------------------------------------- clips
# Channels every clip keys, so no state leaves a stray pose behind for the next one (transitions snap).
REST = {
    ('Body', 'position.y'): 0, ('Body', 'euler.z'): 0, ('Body', 'scale.x'): 1, ('Body', 'scale.y'): 1,
    ('Body/Torso', 'scale.y'): 1,
    ('Body/Head', 'position.y'): HEAD_Y, ('Body/Head', 'euler.z'): 0,
    ('Body/Head/HairBack', 'euler.z'): 0,
    ('Body/ArmL', 'position.y'): SHOULDER[1], ('Body/ArmL', 'euler.z'): -7,
    ('Body/ArmL/ForearmL', 'euler.z'): 6, ('Body/ArmL/ForearmL/HandL', 'euler.z'): 0,
    ('Body/ArmR', 'position.y'): SHOULDER[1], ('Body/ArmR', 'euler.z'): 7,
    ('Body/ArmR/ForearmR', 'euler.z'): -6, ('Body/ArmR/ForearmR/HandR', 'euler.z'): 0,
}
SPRITES = {'Body/Head/Face': 'face', 'Body/ArmL/ForearmL/HandL': 'hand_l', 'Body/ArmR/ForearmR/HandR': 'hand_r'}

# Poses by arm joint (upper, fore, hand) for the screen-left arm; the right arm mirrors them.
ARM_REST = (-7, 6, 0)
ARM_PUT = (-9, 24, -12)        # forearms down in front, hands flat on the table top

def arms(pose_l, pose_r=None):
    if pose_r is None:
        pose_r = tuple(-v for v in pose_l)
    out = {}
    for side, p in (('L', pose_l), ('R', pose_r)):
        out[('Body/Arm' + side, 'euler.z')] = p[0]
        out[('Body/Arm%s/Forearm%s' % (side, side), 'euler.z')] = p[1]
        out[('Body/Arm%s/Forearm%s/Hand%s' % (side, side, side), 'euler.z')] = p[2]
    return out

class Clip:
    def __init__(self, length, loop=False):
        self.length, self.loop = length, loop
        self.keys = {}
        self.sprites = {}

    def key(self, t, values, tangents=None):
        for ch, v in values.items():
            k = [round(t, 4), round(v, 4)]
            if tangents and ch in tangents:
                k += [round(tangents[ch], 4), round(tangents[ch], 4)]
            self.keys.setdefault(ch, []).append(k)
        return self

    def sprite(self, p, t, name):
        self.sprites.setdefault(p, []).append([round(t, 4), name])
        return self

    def json(self, c, hair_swing=1.0):
        tracks = []
        for ch, rest in REST.items():
            keys = sorted(self.keys.get(ch, [[0, rest]]), key=lambda k: k[0])
            if ch[0] == 'Body/Head/HairBack':  # short hair swings less: its picture turns about the neck
                keys = [[k[0]] + [round(v * hair_swing, 4) for v in k[1:]] for k in keys]
            tracks.append({'path': ch[0], 'property': ch[1], 'keys': keys})
        for p, rest in SPRITES.items():
            keys = sorted(self.sprites.get(p, []), key=lambda k: k[0])
            if not keys or keys[0][0] > 0:  # before its first key a track shows that key's picture
                keys.insert(0, [0, rest])
            tracks.append({'path': p, 'property': 'sprite',
                           'keys': [[t, 'anim/client_%d/%s' % (c, n)] for t, n in keys]})
        out = '{\n  "length": %s,\n  "loop": %s,\n  "tracks": [\n' % (f(self.length), 'true' if self.loop else 'false')
        out += ',\n'.join('    ' + json.dumps(t, separators=(', ', ': ')) for t in tracks)
        return out + '\n  ]\n}\n'

def put_pose(c, t):
    c.key(t, arms(ARM_PUT))
    c.key(t, {('Body', 'position.y'): 0, ('Body', 'euler.z'): 0, ('Body', 'scale.x'): 1, ('Body', 'scale.y'): 1,
              ('Body/Head', 'euler.z'): 0, ('Body/Head', 'position.y'): HEAD_Y, ('Body/Torso', 'scale.y'): 1,
              ('Body/ArmL', 'position.y'): SHOULDER[1], ('Body/ArmR', 'position.y'): SHOULDER[1],
              ('Body/Head/HairBack', 'euler.z'): 0})

def rest_pose(c, t):
    c.key(t, arms(ARM_REST))
    c.key(t, {ch: REST[ch] for ch in REST if not ch[0].startswith('Body/Arm') or ch[1] == 'position.y'})

def to_put(c, t0, t1, hold_l, hold_r=None):
    """The last part of a happy move: the arms hold their pose until t0, then the hands come down onto the
    table by t1."""
    c.key(t0, arms(hold_l, hold_r))
    c.sprite('Body/ArmL/ForearmL/HandL', t0 + (t1 - t0) * 0.6, 'hand_flat_l')
    c.sprite('Body/ArmR/ForearmR/HandR', t0 + (t1 - t0) * 0.6, 'hand_flat_r')
    put_pose(c, t1)

def clips(k, tempo):
    """Every clip of one client; tempo (about 1) gives each client a slightly different beat."""
    out = {}
    T = lambda x: x * tempo
    # Idle: two breaths, a blink, a small sway.
    c = Clip(T(4), True)
    for i, t in enumerate((0, 1, 2, 3, 4)):
        up = i % 2 == 1
        c.key(T(t), {('Body/Torso', 'scale.y'): 1.018 if up else 1, ('Body/Head', 'position.y'): HEAD_Y + (0.008 if up else 0),
                     ('Body/ArmL', 'position.y'): SHOULDER[1] + (0.006 if up else 0),
                     ('Body/ArmR', 'position.y'): SHOULDER[1] + (0.006 if up else 0)})
    c.key(0, {('Body/Head', 'euler.z'): 0}).key(T(1.5), {('Body/Head', 'euler.z'): 3}).key(T(3.2), {('Body/Head', 'euler.z'): -2}) \
     .key(T(4), {('Body/Head', 'euler.z'): 0})
    c.key(0, {('Body/Head/HairBack', 'euler.z'): 0}).key(T(1.7), {('Body/Head/HairBack', 'euler.z'): -1.5}) \
     .key(T(4), {('Body/Head/HairBack', 'euler.z'): 0})
    c.key(0, arms(ARM_REST)).key(T(2), arms((-9, 10, 4))).key(T(4), arms(ARM_REST))
    # a slow weight shift from one foot to the other
    c.key(0, {('Body', 'euler.z'): 0}).key(T(1.2), {('Body', 'euler.z'): 1.2}).key(T(3), {('Body', 'euler.z'): -1}) \
     .key(T(4), {('Body', 'euler.z'): 0})
    c.sprite('Body/Head/Face', 0, 'face').sprite('Body/Head/Face', T(2.6), 'face_blink').sprite('Body/Head/Face', T(2.73), 'face')
    out['idle'] = c

    # Walk: one second, two bouncy steps; arms swing and the head bobs against the body.
    c = Clip(1.0, True)
    bob = 0.035
    slope = bob * math.pi / 0.5
    for t in (0, 0.5, 1):
        c.key(t, {('Body', 'position.y'): 0}, {('Body', 'position.y'): 0}).keys[('Body', 'position.y')][-1][2:] = [round(-slope, 4), round(slope, 4)]
    for t in (0.25, 0.75):
        c.key(t, {('Body', 'position.y'): bob})
    for t, s in ((0, 1), (0.5, -1), (1, 1)):
        c.key(t, {('Body', 'euler.z'): 2.5 * s, ('Body/Head', 'euler.z'): -3.5 * s, ('Body/Head/HairBack', 'euler.z'): 2.5 * s,
                  ('Body', 'scale.y'): 0.975, ('Body', 'scale.x'): 1.02})
        c.key(t, arms((-7 - 16 * s, 8 + 10 * (1 + s), 6 * s), (7 - 16 * s, -8 + 10 * (1 - s), 6 * s)))
    for t in (0.25, 0.75):
        c.key(t, {('Body', 'scale.y'): 1.02, ('Body', 'scale.x'): 0.985})
    out['walk'] = c

    # Happy_0: clap three times.
    L = T(1.15)
    c = Clip(L)
    rest_pose(c, 0)
    openp, shut = (-34, 112, 28), (-22, 116, 20)
    c.key(T(0.18), arms(openp))
    for i, t in enumerate((0.3, 0.42, 0.54, 0.66, 0.78)):
        c.key(T(t), arms(shut if i % 2 == 0 else openp))
        c.key(T(t), {('Body', 'position.y'): -0.012 if i % 2 == 0 else 0.01, ('Body/Head', 'euler.z'): 5 if i % 2 == 0 else -3})
    c.key(T(0.18), {('Body', 'position.y'): 0.012})
    to_put(c, T(0.85), L, openp)
    c.sprite('Body/Head/Face', 0, 'face_happy').sprite('Body/Head/Face', L - T(0.12), 'face')
    out['happy_0'] = c

    # Happy_1: wave with the right arm, the left hand on the hip.
    L = T(1.2)
    c = Clip(L)
    rest_pose(c, 0)
    c.key(T(0.2), arms((-30, 70, 10), (148, -12, -8)))
    for i, t in enumerate((0.34, 0.48, 0.62, 0.76)):
        c.key(T(t), {('Body/ArmR/ForearmR', 'euler.z'): 28 if i % 2 == 0 else -22, ('Body/ArmR/ForearmR/HandR', 'euler.z'): 12 if i % 2 == 0 else -10})
    c.key(T(0.2), {('Body', 'euler.z'): 0, ('Body/Head', 'euler.z'): 0})
    c.key(T(0.5), {('Body', 'euler.z'): 3, ('Body/Head', 'euler.z'): 8, ('Body/Head/HairBack', 'euler.z'): -3})
    c.key(T(0.85), {('Body', 'euler.z'): 1, ('Body/Head', 'euler.z'): 4, ('Body/Head/HairBack', 'euler.z'): 0})
    to_put(c, T(0.9), L, (-30, 70, 10), (148, -22, -10))
    c.sprite('Body/ArmR/ForearmR/HandR', 0, 'hand_r').sprite('Body/ArmR/ForearmR/HandR', T(0.12), 'hand_open_r')
    c.sprite('Body/Head/Face', 0, 'face_happy').sprite('Body/Head/Face', T(0.55), 'face_blink') \
     .sprite('Body/Head/Face', T(0.62), 'face_happy').sprite('Body/Head/Face', L - T(0.12), 'face')
    out['happy_1'] = c

    # Happy_2: a hop for joy with both arms up.
    L = T(1.05)
    c = Clip(L)
    rest_pose(c, 0)
    c.key(T(0.12), {('Body', 'position.y'): -0.025, ('Body', 'scale.y'): 0.92, ('Body', 'scale.x'): 1.06})
    c.key(T(0.12), arms((-20, 30, 0)))
    c.key(T(0.32), {('Body', 'position.y'): 0.11, ('Body', 'scale.y'): 1.05, ('Body', 'scale.x'): 0.97,
                    ('Body/Head/HairBack', 'euler.z'): 0})
    c.key(T(0.32), arms((-152, -8, -10)))
    c.key(T(0.5), {('Body', 'position.y'): 0, ('Body', 'scale.y'): 0.94, ('Body', 'scale.x'): 1.04,
                   ('Body/Head/HairBack', 'euler.z'): 4})
    c.key(T(0.62), {('Body', 'position.y'): 0.02, ('Body', 'scale.y'): 1.01, ('Body', 'scale.x'): 1,
                    ('Body/Head/HairBack', 'euler.z'): -2})
    c.key(T(0.62), arms((-140, -20, -14)))
    c.key(T(0.4), {('Body/Head', 'euler.z'): -4}).key(T(0.65), {('Body/Head', 'euler.z'): 4})
    for p, sfx in (('Body/ArmL/ForearmL/HandL', 'l'), ('Body/ArmR/ForearmR/HandR', 'r')):
        c.sprite(p, 0, 'hand_' + sfx).sprite(p, T(0.2), 'hand_open_' + sfx)
    to_put(c, T(0.78), L, (-140, -20, -14))
    c.sprite('Body/Head/Face', 0, 'face_happy').sprite('Body/Head/Face', L - T(0.12), 'face')
    out['happy_2'] = c

    # Happy_3: a giggle: hands at the chin, the head tilting side to side, shoulders shaking.
    L = T(1.2)
    c = Clip(L)
    rest_pose(c, 0)
    c.key(T(0.2), arms((-4, 150, 8)))
    c.key(T(0.75), arms((-6, 146, 12)))
    for i, t in enumerate((0.2, 0.42, 0.64, 0.84)):
        s = 1 if i % 2 == 0 else -1
        c.key(T(t), {('Body/Head', 'euler.z'): 9 * s, ('Body', 'euler.z'): 2 * s, ('Body/Head/HairBack', 'euler.z'): -3 * s})
    for i in range(8):
        t = T(0.2 + i * 0.08)
        up = i % 2 == 0
        c.key(t, {('Body/ArmL', 'position.y'): SHOULDER[1] + (0.014 if up else 0),
                  ('Body/ArmR', 'position.y'): SHOULDER[1] + (0.014 if up else 0),
                  ('Body', 'position.y'): 0.008 if up else 0})
    to_put(c, T(0.9), L, (-6, 146, 12))
    c.sprite('Body/Head/Face', 0, 'face_happy').sprite('Body/Head/Face', L - T(0.12), 'face')
    out['happy_3'] = c

    # Put_Hand: hands lift a little, then come down flat onto the table.
    L = T(0.5)
    c = Clip(L)
    rest_pose(c, 0)
    c.key(T(0.22), arms((-16, 64, -6)))
    c.key(T(0.22), {('Body', 'position.y'): 0.012, ('Body/Head', 'euler.z'): 2})
    c.key(T(0.42), {('Body', 'position.y'): -0.01})
    put_pose(c, L)
    c.sprite('Body/ArmL/ForearmL/HandL', T(0.36), 'hand_flat_l').sprite('Body/ArmR/ForearmR/HandR', T(0.36), 'hand_flat_r')
    out['put_hand'] = c

    # Put_Hands: resting on the table, breathing, a blink now and then.
    c = Clip(T(3.4), True)
    for i, t in enumerate((0, 1.7, 3.4)):
        up = i == 1
        c.key(T(t), {('Body/Torso', 'scale.y'): 1.016 if up else 1, ('Body/Head', 'position.y'): HEAD_Y + (0.008 if up else 0),
                     ('Body/ArmL', 'position.y'): SHOULDER[1] + (0.004 if up else 0),
                     ('Body/ArmR', 'position.y'): SHOULDER[1] + (0.004 if up else 0),
                     ('Body/Head', 'euler.z'): 3 if up else 0})
    c.key(0, arms(ARM_PUT)).key(T(1.7), arms((ARM_PUT[0] - 1, ARM_PUT[1] + 1, ARM_PUT[2]))).key(T(3.4), arms(ARM_PUT))
    # the right hand taps the table twice, waiting for the manicure
    hr = ('Body/ArmR/ForearmR/HandR', 'euler.z')
    for t, v in ((0.6, 0), (0.72, 9), (0.84, 0), (0.96, 9), (1.1, 0)):
        c.key(T(t), {hr: -ARM_PUT[2] + v})
    for p in ('Body/ArmL/ForearmL/HandL', 'Body/ArmR/ForearmR/HandR'):
        c.sprite(p, 0, 'hand_flat_' + p[-1].lower())
    c.sprite('Body/Head/Face', 0, 'face').sprite('Body/Head/Face', T(2.2), 'face_blink').sprite('Body/Head/Face', T(2.33), 'face')
    out['put_hands'] = c

    # Up_Hand: hands lift off the table back to the sides.
    L = 0.3
    c = Clip(L)
    put_pose(c, 0)
    c.key(0.14, arms((-18, 60, -4)))
    c.key(0.14, {('Body', 'position.y'): 0.01})
    rest_pose(c, L)
    c.sprite('Body/ArmL/ForearmL/HandL', 0, 'hand_flat_l').sprite('Body/ArmL/ForearmL/HandL', 0.08, 'hand_l')
    c.sprite('Body/ArmR/ForearmR/HandR', 0, 'hand_flat_r').sprite('Body/ArmR/ForearmR/HandR', 0.08, 'hand_r')
    out['up_hand'] = c

    # The still pose of the off-stage controller.
    c = Clip(1, True)
    rest_pose(c, 0)
    out['rest'] = c
    return out

STATES = [('Idle', 'idle', None), ('Walk', 'walk', None), ('Happy_0', 'happy_0', 'Put_Hands'),
          ('Happy_1', 'happy_1', 'Put_Hands'), ('Happy_2', 'happy_2', 'Put_Hands'), ('Happy_3', 'happy_3', 'Put_Hands'),
          ('Put_Hand', 'put_hand', 'Put_Hands'), ('Put_Hands', 'put_hands', None), ('Up_Hand', 'up_hand', 'Idle')]
TRIGGERS = ['Idle', 'Walk', 'Happy_0', 'Happy_1', 'Happy_2', 'Happy_3', 'Put_Hand', 'Up_Hand']

def write_anim(c, k):
    tempo = [1.0, 0.96, 1.04, 1.0][c]
    for name, clip in clips(k, tempo).items():
        with open(os.path.join(ANIM, 'client_%d_%s.clip.json' % (c, name)), 'w') as fh:
            fh.write(clip.json(c, 1.0 if k['style'] == 'wavy' else 0.3))
    states = ',\n'.join('    {"name": "%s", "clip": "client_%d_%s"}' % (s, c, clip) for s, clip, _ in STATES)
    # Every trigger restarts its state even from itself, so a trigger is always consumed at once and never
    # fires later from another state.
    trans = ['    {"from": "*", "to": "%s", "trigger": "%s", "self": true}' % (t, t) for t in TRIGGERS]
    trans += ['    {"from": "%s", "to": "%s", "exitTime": 1}' % (s, nxt) for s, _, nxt in STATES if nxt]
    with open(os.path.join(ANIM, 'client_%d.controller.json' % c), 'w') as fh:
        fh.write('{\n  "default": "Idle",\n  "states": [\n%s\n  ],\n  "transitions": [\n%s\n  ]\n}\n' % (states, ',\n'.join(trans)))
    with open(os.path.join(ANIM, 'client_%d_off.controller.json' % c), 'w') as fh:
        fh.write('{\n  "default": "Idle",\n  "states": [\n    {"name": "Idle", "clip": "client_%d_rest"}\n  ]\n}\n' % c)

for _c, _k in enumerate(CLIENTS):
    write_parts(_c, _k)
    write_anim(_c, _k)
