# Start level: sky, clouds, sun and ray, the salon front with its big window, the table and table
# decorations (assets/game/start). Run from gen.py after clients.py; hands.py writes the places below
# into scenes/hand_layout.h.

TABLE_TOP_Y = -0.42
CLIENT_STAND_Y = TABLE_TOP_Y      # a rig's root is the point of the body at the table top
SKY_POS = (0.0, 0.0, 1.0)
FRONT_POS = (0.0, 0.0, 0.5)
TABLE_POS = (0.0, TABLE_TOP_Y, -0.5)
SUN_POS = (0.6, 0.5, -0.02)
SUN_RAYS = 8
CLOUD_AREA = (-3.0, 3.0, 0.22, 0.7)
FRONT_W, FRONT_H = 4.8, 2.2
WIN = dict(x=1.02, bottom=-0.34, top=0.78, r=0.32)   # the big window's opening, world units
PORTHOLE = dict(x=2.06, y=0.42, r=0.21)   # the round mirrors: seen whole at 21:9, hidden at 16:9
TABLE_W, TABLE_H = 5.0, 0.64
TABLE_BAND = 0.15   # depth of the table's top surface, where the hands rest

def so(c, w=34):
    """Outline of a background shape: the fill darkened by about 35 %, 3.4 px at 100 px per unit."""
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (edge(c), f(w))

def edge(c):
    """The fill darkened by about 35 %: halfway between scaling its channels (greyish for pastels) and
    lowering its lightness at the same hue (vivid), so the pastels keep a soft colour of their own."""
    a, b = dark(c), shade(c)
    return '#%02X%02X%02X' % tuple((int(a[i:i + 2], 16) + int(b[i:i + 2], 16)) // 2 for i in (1, 3, 5))

# Drawing helpers: world units, y up, for a picture of size (w, h) centred on the origin (or with its
# top edge at 0 for the table).
def W2(w, h, top0=False):
    def X(x): return (x + w / 2) * 1000
    def Y(y): return (-y if top0 else (h / 2 - y)) * 1000
    return X, Y

def rr_path(X, Y, x0, y0, x1, y1, r):
    return rpoly([(X(x0), Y(y1)), (X(x1), Y(y1)), (X(x1), Y(y0)), (X(x0), Y(y0))], r * 1000)

SKYTOP, SKYBOT = '#A9D3F7', '#E9F5FF'

def sky():
    w, h = 4.8, 2.2
    X, Y = W2(w, h)
    b = '<rect x="0" y="0" width="%s" height="%s" fill="url(#sky)"/>\n' % (f(w * 1000), f(h * 1000))
    for cx, cy, r in ((-1.4, 0.6, 0.7), (1.6, 0.2, 0.9), (0.1, 0.9, 0.5)):
        b += circ(X(cx), Y(cy), r * 1000, '#FFFFFF', 'fill-opacity="0.12"')
    # far hills with round trees, seen low in the window
    far, near = '#CDEBDD', '#A8E0C6'
    b += path('M0 %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s L%s %s L0 %s Z' % (
        f(Y(-0.12)), f(X(-1.6)), f(Y(0.08)), f(X(-0.6)), f(Y(-0.1)), f(X(0.4)), f(Y(-0.28)), f(X(1.2)), f(Y(-0.06)),
        f(X(2.0)), f(Y(0.12)), f(X(2.4)), f(Y(-0.02)), f(X(2.4)), f(Y(-1.1)), f(Y(-1.1))), far, so(far, 24))
    for x, y, r in ((-1.85, 0.02, 0.09), (-0.75, -0.05, 0.07), (0.75, -0.12, 0.08), (1.75, 0.06, 0.1)):
        b += '<rect x="%s" y="%s" width="24" height="%s" rx="12" fill="%s"/>\n' % (f(X(x) - 12), f(Y(y)), f(r * 1200), edge('#E8C9A8'))
        b += circ(X(x), Y(y + r * 0.9), r * 1000, '#B7E4CC', so('#B7E4CC', 22))
    b += path('M0 %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s L%s %s L0 %s Z' % (
        f(Y(-0.26)), f(X(-1.4)), f(Y(-0.1)), f(X(-0.3)), f(Y(-0.3)), f(X(0.6)), f(Y(-0.4)), f(X(1.4)), f(Y(-0.16)),
        f(X(2.0)), f(Y(-0.02)), f(X(2.4)), f(Y(-0.2)), f(X(2.4)), f(Y(-1.1)), f(Y(-1.1))), near, so(near, 24))
    for x, y in ((-1.1, -0.24), (-0.2, -0.3), (0.9, -0.3), (1.5, -0.2)):
        for dx, col in ((-0.025, '#FFFFFF'), (0.03, '#FFC2D9')):
            b += circ(X(x + dx), Y(y - 0.04), 14, col)
    return svg(w * 1000, h * 1000, b, vgrad('sky', SKYTOP, SKYBOT))

def cloud(w, bumps):
    # canvas around the bumps and the flat base, with a clear border
    top = max((cy + r) * w for cx, cy, r in bumps)
    hw = max(max((abs(cx) + r) * w for cx, cy, r in bumps), 0.44 * w) + 0.05
    h = 2 * max(top, 0.2 * w) + 0.1
    w_canvas = 2 * hw
    X, Y = W2(w_canvas, h)
    col, line = '#FFFFFF', '#BFD6EE'
    shapes = ''
    for cx, cy, r in bumps:
        shapes += circ(X(cx * w), Y(cy * w), r * w * 1000, col, 'stroke="%s" stroke-width="%s"' % (line, f(2 * 35)))
    base = rr_path(X, Y, -0.44 * w, -0.2 * w, 0.44 * w, 0.02 * w, 0.1 * w)
    b = path(base, col, 'stroke="%s" stroke-width="70" stroke-linejoin="round"' % line)
    b += shapes
    b += path(base, col)
    for cx, cy, r in bumps:
        b += circ(X(cx * w), Y(cy * w), r * w * 1000, col)
    b += path(rr_path(X, Y, -0.36 * w, -0.19 * w, 0.36 * w, -0.1 * w, 0.04 * w), '#E4F1FD', 'fill-opacity="0.8"')
    cx, cy, r = bumps[1]
    b += shine(X((cx - 0.04) * w), Y((cy + r * 0.4) * w), r * w * 350, r * w * 180, 0.9)
    return svg(w_canvas * 1000, h * 1000, b), (w_canvas, h)

CLOUDS = [
    (0.86, [(-0.26, -0.04, 0.16), (-0.04, 0.06, 0.22), (0.22, -0.01, 0.17)]),
    (0.7, [(-0.2, -0.03, 0.17), (0.08, 0.05, 0.2), (0.3, -0.06, 0.12)]),
    (0.62, [(-0.22, -0.07, 0.13), (0.0, 0.02, 0.2), (0.24, -0.06, 0.14)]),
]

SUN, SUN_LINE = '#FFD45C', '#E0A434'
SUN_SIZE = 0.48
def sun():
    w = SUN_SIZE
    X, Y = W2(w, w)
    b = circ(X(0), Y(0), 200, 'url(#sun)', so(SUN, 30))
    b += shine(X(-0.08), Y(0.1), 60, 32, 0.5, -35)
    for side in (-1, 1):
        x = side * 0.065
        b += path('M%s %s Q%s %s %s %s' % (f(X(x - 0.03)), f(Y(0.0)), f(X(x)), f(Y(0.035)), f(X(x + 0.03)), f(Y(0.0))),
                  'none', 'stroke="%s" stroke-width="16" stroke-linecap="round"' % '#B5702A')
        b += ell(X(side * 0.115), Y(-0.045), 30, 18, '#FF8FA8', 'fill-opacity="0.55"')
    b += path('M%s %s Q%s %s %s %s' % (f(X(-0.05)), f(Y(-0.05)), f(X(0)), f(Y(-0.1)), f(X(0.05)), f(Y(-0.05))),
              'none', 'stroke="#B5702A" stroke-width="16" stroke-linecap="round"')
    return svg(w * 1000, w * 1000, b, '<radialGradient id="sun" cx="45%" cy="40%" r="60%">'
               '<stop offset="0%" stop-color="#FFF2B0"/><stop offset="100%" stop-color="' + SUN + '"/></radialGradient>\n')

def sun_ray():
    w, h = 0.14, 0.35
    X = lambda x: (x + w / 2) * 1000
    Y = lambda y: (h - 0.02 - y) * 1000   # drawn 0.02 above the pivot, so its round foot stays inside
    col = '#FFE27A'
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(X(-0.045)), f(Y(0.02)), f(X(-0.03)), f(Y(0.24)), f(X(0)), f(Y(0.30)), f(X(0.03)), f(Y(0.24)), f(X(0.045)), f(Y(0.02)),
        f(X(0)), f(Y(-0.005)), f(X(-0.045)), f(Y(0.02)))
    b = path(d, col, 'fill-opacity="0.9" stroke="%s" stroke-width="22" stroke-linejoin="round" stroke-opacity="0.8"' % shade(col, 0.8))
    b += path('M%s %s L%s %s' % (f(X(-0.012)), f(Y(0.08)), f(X(-0.008)), f(Y(0.2))), 'none',
              'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="14" stroke-linecap="round"')
    return svg(w * 1000, h * 1000, b), (w, h)

# ---------------------------------------------------------------- the salon front
WALL, STRIPE = '#FDE7F0', '#FAD9E7'
LILAC, PINKF, MINTF, PEACH = '#D9B8EE', '#F7B8CF', '#A8E0D1', '#FFD3A8'

def window_outline(X, Y, inset=0.0):
    x, b, t, r = WIN['x'] - inset, WIN['bottom'] + inset, WIN['top'] - inset, WIN['r'] - inset
    return rpoly([(X(-x), Y(t)), (X(x), Y(t)), (X(x), Y(b)), (X(-x), Y(b))], [r * 1000, r * 1000, 40, 40])

def porthole(X, Y, side, r):
    cx, cy = side * PORTHOLE['x'], PORTHOLE['y']
    k = 0.5523 * r
    P = lambda x, y: '%s %s' % (f(X(x)), f(Y(y)))
    return ('M' + P(cx + r, cy) + ' C' + P(cx + r, cy + k) + ' ' + P(cx + k, cy + r) + ' ' + P(cx, cy + r) +
            ' C' + P(cx - k, cy + r) + ' ' + P(cx - r, cy + k) + ' ' + P(cx - r, cy) +
            ' C' + P(cx - r, cy - k) + ' ' + P(cx - k, cy - r) + ' ' + P(cx, cy - r) +
            ' C' + P(cx + k, cy - r) + ' ' + P(cx + r, cy - k) + ' ' + P(cx + r, cy) + ' Z')

def stripes(X, Y):
    s = ''
    x = -2.4 + 0.11
    while x < 2.4:
        x0, x1 = x, x + 0.14
        if x1 < -WIN['x'] - 0.05 or x0 > WIN['x'] + 0.05:
            segs = [(-1.1, 1.1)]
        else:
            segs = [(WIN['top'] + 0.02, 1.1)]
        for y0, y1 in segs:
            s += '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>\n' % (f(X(x0)), f(Y(y1)), f(140), f((y1 - y0) * 1000), STRIPE)
        x += 0.36
    return s

def lamp(X, Y, cx, cy):
    col, shd = '#FFE9A8', '#FFB8CF'
    b = '<rect x="%s" y="%s" width="40" height="170" rx="20" fill="%s" %s/>\n' % (f(X(cx) - 20), f(Y(cy - 0.02)), LILAC, so(LILAC))
    b += ell(X(cx), Y(cy - 0.2), 55, 30, LILAC, so(LILAC))
    b += circ(X(cx), Y(cy + 0.03), 95, '#FFF6C8', 'fill-opacity="0.45"')
    b += circ(X(cx), Y(cy + 0.03), 62, col, so(col, 26))
    shade_d = rpoly([(X(cx - 0.075), Y(cy + 0.18)), (X(cx + 0.075), Y(cy + 0.18)), (X(cx + 0.12), Y(cy + 0.04)),
                     (X(cx - 0.12), Y(cy + 0.04))], [30, 30, 20, 20])
    b += path(shade_d, shd, so(shd))
    b += path('M%s %s L%s %s' % (f(X(cx - 0.1)), f(Y(cy + 0.065)), f(X(cx + 0.1)), f(Y(cy + 0.065))), 'none',
              'stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="18" stroke-linecap="round"')
    b += shine(X(cx - 0.04), Y(cy + 0.14), 22, 10, 0.55)
    return b

def sign(X, Y):
    cx, cy, w, h = 0, 0.905, 0.74, 0.15
    b = ''
    for side in (-1, 1):
        b += path('M%s %s L%s %s' % (f(X(side * 0.24)), f(Y(cy + h / 2)), f(X(side * 0.3)), f(Y(1.12))), 'none',
                  'stroke="%s" stroke-width="14"' % edge(LILAC))
    plate = rr_path(X, Y, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 0.07)
    b += path(plate, edge(MINTF), 'transform="translate(0 16)"')
    b += path(plate, 'url(#plate)', so(MINTF, 32))
    b += path(rr_path(X, Y, cx - w / 2 + 0.04, cy - h / 2 + 0.035, cx + w / 2 - 0.04, cy + h / 2 - 0.035, 0.045), 'none',
              'stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="12"')
    # emblem: a little nail-polish bottle between two hearts
    bx, by = X(0), Y(cy)
    b += '<rect x="%s" y="%s" width="44" height="46" rx="12" fill="#9B5CF0" %s/>\n' % (f(bx - 22), f(by - 74), so('#9B5CF0', 14))
    b += '<rect x="%s" y="%s" width="80" height="74" rx="22" fill="#FF5C93" %s/>\n' % (f(bx - 40), f(by - 30), so('#FF5C93', 14))
    b += '<rect x="%s" y="%s" width="14" height="40" rx="7" fill="#FFFFFF" fill-opacity="0.6"/>\n' % (f(bx - 26), f(by - 20))
    for side in (-1, 1):
        hx_, hy_ = bx + side * 150, by + 4
        b += path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(hx_), f(hy_ + 30), f(hx_ - 40), f(hy_ + 4), f(hx_ - 32), f(hy_ - 18), f(hx_ - 20), f(hy_ - 36), f(hx_), f(hy_ - 14),
            f(hx_ + 20), f(hy_ - 36), f(hx_ + 32), f(hy_ - 18), f(hx_ + 40), f(hy_ + 4), f(hx_), f(hy_ + 30)), '#FFB21E',
            so('#FFB21E', 12))
    for side in (-1, 1):
        b += circ(bx + side * 260, by, 14, '#FFFFFF', 'fill-opacity="0.9"')
    return b

def curtains(X, Y):
    b = ''
    for side in (-1, 1):
        x_in, x_out = side * (WIN['x'] - 0.16), side * (WIN['x'] + 0.2)
        tie = 0.12
        pts = [(x_out, 0.86), (x_in, 0.86), (side * (WIN['x'] - 0.02), tie), (side * (WIN['x'] - 0.1), -0.36), (x_out, -0.36)]
        d = rpoly([(X(x), Y(y)) for x, y in pts], [30, 40, 120, 50, 30])
        b += path(d, 'url(#curtain)', so(PINKF))
        for fx_ in (0.3, 0.62):
            xa = x_out + (x_in - x_out) * fx_
            b += path('M%s %s Q%s %s %s %s' % (f(X(xa)), f(Y(0.84)), f(X(xa + side * 0.02)), f(Y(0.45)), f(X(x_out + (side * (WIN['x'] - 0.02) - x_out) * fx_)), f(Y(tie + 0.04))),
                      'none', 'stroke="%s" stroke-width="16" stroke-linecap="round" stroke-opacity="0.5"' % shade(PINKF, 0.8))
        tx = side * (WIN['x'] + 0.04)
        b += path(rr_path(X, Y, tx - 0.13, tie - 0.035, tx + 0.13, tie + 0.035, 0.035), PEACH, so(PEACH))
        b += circ(X(tx), Y(tie), 42, '#FF8DB4', so('#FF8DB4', 20))
    return b

def valance(X, Y):
    x0, x1, y = -WIN['x'] - 0.2, WIN['x'] + 0.2, 0.78   # the rod's knobs stay inside a 4:3 screen
    b = path(rr_path(X, Y, x0 - 0.04, 0.81, x1 + 0.04, 0.87, 0.03), LILAC, so(LILAC))
    for side in (-1, 1):
        b += circ(X(side * (x1 + 0.04)), Y(0.84), 44, PINKF, so(PINKF))
    n = 12
    step = (x1 - x0) / n
    d = 'M%s %s' % (f(X(x0)), f(Y(0.82)))
    for i in range(n):
        a, c = x0 + i * step, x0 + (i + 1) * step
        d += ' L%s %s Q%s %s %s %s' % (f(X(a)), f(Y(y - 0.01)), f(X((a + c) / 2)), f(Y(y - 0.1)), f(X(c)), f(Y(y - 0.01)))
    d += ' L%s %s Z' % (f(X(x1)), f(Y(0.82)))
    b += path(d, '#FFFFFF', so(PINKF))
    for i in range(n):
        a = x0 + (i + 0.5) * step
        b += circ(X(a), Y(y - 0.035), 18, [PINKF, LILAC, MINTF, PEACH][i % 4], so([PINKF, LILAC, MINTF, PEACH][i % 4], 10))
    return b

def front():
    w, h = FRONT_W, FRONT_H
    X, Y = W2(w, h)
    # the wall as one path with a hole (even-odd) for the window: only there does the sky show
    holes = window_outline(X, Y)
    b = path('M0 0 L%s 0 L%s %s L0 %s Z ' % (f(w * 1000), f(w * 1000), f(h * 1000), f(h * 1000)) + holes, WALL, 'fill-rule="evenodd"')
    b += stripes(X, Y)
    # wainscot at the sides, low enough to leave the arrow buttons a plain wall
    for side in (-1, 1):
        xa, xb = (WIN['x'] + 0.24, 2.5) if side > 0 else (-2.5, -WIN['x'] - 0.24)
        b += path(rr_path(X, Y, xa, -0.6, xb, -0.24, 0.0), '#F3E4FA')
        b += path(rr_path(X, Y, xa - 0.02, -0.27, xb + 0.02, -0.22, 0.025), LILAC, so(LILAC))
    # window frame around the opening
    frame = window_outline(X, Y, -0.06) + ' ' + window_outline(X, Y)
    b += path(frame, 'url(#frame)', 'fill-rule="evenodd" stroke="%s" stroke-width="30" stroke-linejoin="round"' % edge(LILAC))
    b += path(window_outline(X, Y, 0.0), 'none', 'stroke="%s" stroke-width="16"' % LILAC)
    for side in (-1, 1):
        xm = side * 0.54
        b += path(rr_path(X, Y, xm - 0.02, WIN['bottom'], xm + 0.02, WIN['top'], 0.02), '#FFFFFF', so(LILAC, 20))
    # glass glints
    for x, y in ((-0.92, 0.55), (0.66, -0.12)):
        b += path('M%s %s L%s %s' % (f(X(x)), f(Y(y)), f(X(x + 0.14)), f(Y(y + 0.14))), 'none',
                  'stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="22" stroke-linecap="round"')
        b += path('M%s %s L%s %s' % (f(X(x + 0.05)), f(Y(y - 0.07)), f(X(x + 0.12)), f(Y(y))), 'none',
                  'stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="14" stroke-linecap="round"')
    # sill
    b += path(rr_path(X, Y, -WIN['x'] - 0.1, WIN['bottom'] - 0.07, WIN['x'] + 0.1, WIN['bottom'] + 0.01, 0.03), 'url(#frame)', so(LILAC))
    b += curtains(X, Y) + valance(X, Y)
    for side in (-1, 1):
        # round salon mirrors: opaque glass, so the sky and its clouds show only through the window
        b += path(porthole(X, Y, side, PORTHOLE['r']), 'url(#mirror)')
        ring = porthole(X, Y, side, PORTHOLE['r'] + 0.055) + ' ' + porthole(X, Y, side, PORTHOLE['r'])
        b += path(ring, 'url(#frame)', 'fill-rule="evenodd" stroke="%s" stroke-width="30"' % edge(LILAC))
        b += path('M%s %s L%s %s' % (f(X(side * PORTHOLE['x'] - 0.1)), f(Y(PORTHOLE['y'] + 0.05)), f(X(side * PORTHOLE['x'] - 0.04)),
                                     f(Y(PORTHOLE['y'] + 0.12))), 'none',
                  'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="18" stroke-linecap="round"')
        b += path('M%s %s L%s %s' % (f(X(side * PORTHOLE['x'] - 0.06)), f(Y(PORTHOLE['y'] - 0.05)), f(X(side * PORTHOLE['x'] + 0.06)),
                                     f(Y(PORTHOLE['y'] + 0.07))), 'none',
                  'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="26" stroke-linecap="round"')
        for a in (-90, 30, 150):  # little pearls on the mirror's frame
            b += circ(X(side * PORTHOLE['x'] + (PORTHOLE['r'] + 0.028) * math.cos(math.radians(a))),
                      Y(PORTHOLE['y'] - (PORTHOLE['r'] + 0.028) * math.sin(math.radians(a))), 17, PINKF, so(PINKF, 12))
        b += lamp(X, Y, side * 1.49, 0.42)   # just outside a 4:3 screen, whole from 16:9 on
        # little hearts painted on the wall between lamp and round window
        for dx, dy, col in ((1.7, 0.68, PINKF), (1.74, 0.16, LILAC), (2.2, 0.83, MINTF)):
            hx_, hy_ = X(side * dx), Y(dy)
            b += path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
                f(hx_), f(hy_ + 34), f(hx_ - 46), f(hy_ + 4), f(hx_ - 36), f(hy_ - 20), f(hx_ - 22), f(hy_ - 40), f(hx_), f(hy_ - 16),
                f(hx_ + 22), f(hy_ - 40), f(hx_ + 36), f(hy_ - 20), f(hx_ + 46), f(hy_ + 4), f(hx_), f(hy_ + 34)), col, so(col, 14))
    b += sign(X, Y)
    defs = (vgrad('frame', '#FFFFFF', '#F4EAFB') + vgrad('curtain', '#FBD3E2', PINKF, '0%', '0%', '100%', '0%') +
            vgrad('plate', '#E9F8F3', MINTF) + vgrad('mirror', '#F6FBFF', '#CFE3F7', '0%', '0%', '100%', '100%'))
    return svg(w * 1000, h * 1000, b, defs)

def table():
    w, h = TABLE_W, TABLE_H
    X, Y = W2(w, h, top0=True)
    top, front_y = '#FFF1E3', LILAC
    b = path(rr_path(X, Y, -w / 2 - 0.1, -TABLE_BAND - 0.02, w / 2 + 0.1, 0.0, 0.0), 'url(#ttop)', so(PEACH))
    b += path('M%s %s L%s %s' % (f(X(-w / 2)), f(Y(-0.035)), f(X(w / 2)), f(Y(-0.035))), 'none',
              'stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="18"')
    # rounded front lip
    b += path(rr_path(X, Y, -w / 2 - 0.1, -TABLE_BAND - 0.065, w / 2 + 0.1, -TABLE_BAND + 0.005, 0.035), 'url(#tlip)', so(PEACH))
    b += path(rr_path(X, Y, -w / 2 - 0.1, -h - 0.1, w / 2 + 0.1, -TABLE_BAND - 0.06, 0.0), 'url(#tfront)', so(front_y))
    # panels on the front face
    x = -2.4
    while x < 2.4:
        b += path(rr_path(X, Y, x + 0.05, -h + 0.04, x + 0.55, -TABLE_BAND - 0.12, 0.05), 'none',
                  'stroke="%s" stroke-width="16" stroke-opacity="0.8"' % light(front_y, 0.45))
        b += circ(X(x + 0.3), Y(-TABLE_BAND - 0.2), 14, '#FFFFFF', 'fill-opacity="0.7"')
        x += 0.6
    b += path('M%s %s L%s %s' % (f(X(-w / 2)), f(Y(-TABLE_BAND - 0.085)), f(X(w / 2)), f(Y(-TABLE_BAND - 0.085))), 'none',
              'stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="12"')
    return svg(w * 1000, h * 1000, b, vgrad('ttop', '#FFF8EF', '#FFE6CC') + vgrad('tfront', '#E6CDF5', LILAC) +
               vgrad('tlip', '#FFE9D2', PEACH))

# Table decorations: small things standing on the table top, clear of the arrows and the client.
def deco_plant():
    w, h = 0.38, 0.3
    X = lambda x: (x + w / 2) * 1000
    Y = lambda y: (h - 0.02 - y) * 1000
    leaf = '#8FD3B6'
    b = ''
    b += ell(X(0), Y(0.012), 80, 14, '#5A3D6B', 'fill-opacity="0.14"')  # contact shadow
    for a, ln in ((-55, 0.12), (-20, 0.15), (15, 0.15), (50, 0.12), (-85, 0.08), (85, 0.08)):
        t = math.radians(a - 90)
        cx, cy = 0, 0.1
        tx, ty = cx - ln * math.cos(t), cy - ln * math.sin(t)
        mx, my = (cx + tx) / 2, (cy + ty) / 2
        nx, ny = -math.sin(t) * 0.03, math.cos(t) * 0.03
        b += path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % (f(X(cx)), f(Y(cy)), f(X(mx + nx)), f(Y(my + ny)), f(X(tx)), f(Y(ty)),
                                                        f(X(mx - nx)), f(Y(my - ny)), f(X(cx)), f(Y(cy))), leaf, so(leaf, 22))
    for x, y in ((-0.05, 0.2), (0.06, 0.22)):
        b += circ(X(x), Y(y), 22, '#FF8DB4', so('#FF8DB4', 14))
        b += circ(X(x), Y(y), 8, '#FFE08A')
    pot = rpoly([(X(-0.085), Y(0.11)), (X(0.085), Y(0.11)), (X(0.065), Y(0.005)), (X(-0.065), Y(0.005))], [20, 20, 25, 25])
    b += path(pot, '#FFB8A0', so('#FFB8A0', 26))
    b += path(rr_path(X, Y, -0.1, 0.095, 0.1, 0.135, 0.02), '#FFC9B6', so('#FFB8A0', 24))
    b += shine(X(-0.04), Y(0.07), 14, 24, 0.45)
    return svg(w * 1000, h * 1000, b), (w, h)

def deco_bottles():
    w, h = 0.4, 0.25
    X = lambda x: (x + w / 2) * 1000
    Y = lambda y: (h - 0.02 - y) * 1000
    b = ''
    b += ell(X(0), Y(0.012), 170, 14, '#5A3D6B', 'fill-opacity="0.14"')  # contact shadow
    for x, body, cap, bh in ((-0.11, '#FF5C93', '#9B5CF0', 0.1), (0.0, '#21C4A8', '#FFB21E', 0.12), (0.11, '#9B5CF0', '#FF8DB4', 0.09)):
        b += path(rr_path(X, Y, x - 0.018, bh - 0.005, x + 0.018, bh + 0.06, 0.012), cap, so(cap, 20))
        b += path(rr_path(X, Y, x - 0.045, 0.005, x + 0.045, bh + 0.005, 0.025), body, so(body, 24))
        b += '<rect x="%s" y="%s" width="16" height="%s" rx="8" fill="#FFFFFF" fill-opacity="0.6"/>\n' % (
            f(X(x - 0.03)), f(Y(bh - 0.015)), f((bh - 0.045) * 1000))
    return svg(w * 1000, h * 1000, b), (w, h)

def deco_towels():
    w, h = 0.36, 0.22
    X = lambda x: (x + w / 2) * 1000
    Y = lambda y: (h - 0.02 - y) * 1000
    b = ''
    b += ell(X(0), Y(0.012), 150, 14, '#5A3D6B', 'fill-opacity="0.14"')  # contact shadow
    for (x, y), col in zip(((-0.1, 0.045), (0.0, 0.045), (0.1, 0.045), (-0.05, 0.13), (0.05, 0.13)),
                          (PINKF, MINTF, LILAC, PEACH, PINKF)):
        b += circ(X(x), Y(y), 45, light(col, 0.25), so(col, 24))
        b += circ(X(x + 0.004), Y(y - 0.004), 20, 'none', 'stroke="%s" stroke-width="12"' % edge(col))
    b += shine(X(-0.12), Y(0.07), 14, 8, 0.6)
    return svg(w * 1000, h * 1000, b), (w, h)

def deco_vase():
    w, h = 0.3, 0.3
    X = lambda x: (x + w / 2) * 1000
    Y = lambda y: (h - 0.02 - y) * 1000
    b = ''
    b += ell(X(0), Y(0.012), 70, 14, '#5A3D6B', 'fill-opacity="0.14"')  # contact shadow
    for (x, y), col in zip(((-0.058, 0.17), (0.0, 0.2), (0.062, 0.16)), ('#FFB21E', '#FF8DB4', '#9B5CF0')):
        b += path('M%s %s Q%s %s %s %s' % (f(X(0)), f(Y(0.08)), f(X(x * 0.4)), f(Y(y * 0.7)), f(X(x)), f(Y(y))), 'none',
                  'stroke="#6FBF98" stroke-width="16" stroke-linecap="round"')
        for i in range(5):
            a = math.radians(i * 72 - 90)
            b += circ(X(x + 0.022 * math.cos(a)), Y(y - 0.022 * math.sin(a)), 17, light(col, 0.2), so(col, 12))
        b += circ(X(x), Y(y), 12, '#FFE08A')
    vase = rpoly([(X(-0.04), Y(0.11)), (X(0.04), Y(0.11)), (X(0.065), Y(0.045)), (X(0.05), Y(0.01)), (X(-0.05), Y(0.01)),
                  (X(-0.065), Y(0.04))], [12, 12, 30, 14, 14, 30])
    b += path(vase, 'url(#vase)', so('#A8E0D1', 24))
    b += shine(X(-0.025), Y(0.05), 10, 20, 0.5)
    return svg(w * 1000, h * 1000, b, vgrad('vase', '#E3F6F1', '#A8E0D1')), (w, h)

put('start', 'sky', sky(), (4.8, 2.2))
for _i, (_w, _b) in enumerate(CLOUDS):
    _t, _s = cloud(_w, _b)
    put('start', 'cloud_%d' % _i, _t, _s)
put('start', 'sun', sun(), (SUN_SIZE, SUN_SIZE))
_t, _s = sun_ray(); put('start', 'sun_ray', _t, _s, (0.5, 0))
put('start', 'front', front(), (FRONT_W, FRONT_H))
put('start', 'table', table(), (TABLE_W, TABLE_H), (0.5, 1))
_t, _s = deco_plant(); put('start', 'plant', _t, _s, (0.5, 0))
_t, _s = deco_bottles(); put('start', 'bottles', _t, _s, (0.5, 0))
_t, _s = deco_towels(); put('start', 'towels', _t, _s, (0.5, 0))
_t, _s = deco_vase(); put('start', 'vase', _t, _s, (0.5, 0))
# Decorations: sprite, level-local place of its pivot (bottom centre), on the table top in front of it.
# Their pictures stand 0.02 above the pivot.
START_DECOR = [('game/start/plant', (-1.02, TABLE_TOP_Y - 0.07, -0.55)),
               ('game/start/bottles', (1.0, TABLE_TOP_Y - 0.07, -0.55)),
               # seen on wide screens only, below the arrow buttons
               ('game/start/towels', (-1.55, TABLE_TOP_Y - 0.07, -0.55)),
               ('game/start/vase', (1.55, TABLE_TOP_Y - 0.07, -0.55))]
