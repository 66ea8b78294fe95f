# The work-finger level (assets/game/work): the lacquer palette and its swatches, the colour strip for
# white items, the brush panel, the size-and-rotate sliders, the tab icons, the nail patterns (brush
# stamps), stickers and jewels with their list icons, and the level's small pictures; and the places
# of scenes/work_layout.h (where the palette, swatches and panel parts sit on their frames).
# Run from gen.py after hands.py and styling.py (it uses their nail outlines and helpers).

WK = 'work'
CREAM = '#FFF8FB'          # the lightest colour a picked area may have: never pure white
LINE_W = '#A6A6A6'         # outline of white pictures: white darkened by about 35 %, tinted with the rest
SHADE_W = '#E6E6E6'        # soft shading inside white pictures

def sk(c, w=4):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (dark(c), f(w))

def grad(id, stops, x2='100%', y2='0%', x1='0%', y1='0%'):
    s = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">' % (id, x1, y1, x2, y2)
    n = len(stops)
    for i, st_ in enumerate(stops):
        if isinstance(st_, tuple):
            c, op = st_
        else:
            c, op = st_, 1
        s += '<stop offset="%s%%" stop-color="%s"%s/>' % (f(100 * i / (n - 1)), c, '' if op == 1 else ' stop-opacity="%s"' % f(op))
    return s + '</linearGradient>\n'

def rgrad(id, inner, outer, op_in=1, op_out=1):
    return ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%"><stop offset="0%%" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="100%%" stop-color="%s" stop-opacity="%s"/></radialGradient>\n' % (id, inner, f(op_in), outer, f(op_out)))

def heart_d(cx, cy, r):
    """A round heart r wide from its centre to a lobe's side, point down."""
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx), f(cy + r * 0.95),
        f(cx - r * 0.5), f(cy + r * 0.6), f(cx - r * 1.05), f(cy + r * 0.15), f(cx - r * 1.05), f(cy - r * 0.3),
        f(cx - r * 1.05), f(cy - r * 0.85), f(cx - r * 0.3), f(cy - r * 1.05), f(cx), f(cy - r * 0.5),
        f(cx + r * 0.3), f(cy - r * 1.05), f(cx + r * 1.05), f(cy - r * 0.85), f(cx + r * 1.05), f(cy - r * 0.3),
        f(cx + r * 1.05), f(cy + r * 0.15), f(cx + r * 0.5), f(cy + r * 0.6), f(cx), f(cy + r * 0.95)))

def star_d(cx, cy, ro, ri=None, n=5, rot=-90):
    ri = ro * 0.48 if ri is None else ri
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return rpoly(pts, [ro * 0.16 if i % 2 == 0 else ri * 0.18 for i in range(n * 2)])

def sparkle_d(cx, cy, r):
    return star4(cx, cy, r, r * 0.22)

def drop_shadow(d, dy=4, op=0.2):
    return '<path d="%s" fill="%s" fill-opacity="%s" transform="translate(0 %s)"/>\n' % (d, SHADOW, f(op), f(dy))

def wsvg(w, h, body, defs=''):
    return svg(w, h, body, defs)

# ================================================================ palette, swatches, strip
PAL_W, PAL_H = 1.1, 0.8
PAL_HUES = ['#FF4F6E', '#FF8A3D', '#FFD23F', '#8FD14F', '#21C4A8', '#2FB8F0', '#3F6CFF', '#8A4DF0', '#D14FE0', '#FF5CA8']

PAL_DEEP = ['#8C1030', '#A8460A', '#A87400', '#2F7A1F', '#06705E', '#0A5E96', '#1A2A9A', '#40188F', '#74157E', '#8F1450']

def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))

def _mix(a, b, t):
    a, b = _rgb(a), _rgb(b)
    return '#%02X%02X%02X' % tuple(round(x + (y - x) * t) for x, y in zip(a, b))

def _along(cols, u):
    u = min(max(u, 0), 1) * (len(cols) - 1)
    k = min(int(u), len(cols) - 2)
    return _mix(cols[k], cols[k + 1], u - k)

def palette():
    # Hues across, a neutral column at the right edge; pastel at the top (never white), rich in the
    # middle, deep at the bottom, where each hue darkens to its own shade (a grey veil would turn
    # yellow and green muddy). Drawn as narrow opaque columns, each a vertical gradient, overlapping so
    # no seam shows. Opaque everywhere: the probe reads any pixel of it.
    W, H = 1100, 800
    hue_w, n = 1000, 200
    # an opaque base under the columns, so their anti-aliased edges never let the background through
    defs = grad('base', [_mix(c, '#2A1836', 0.12) for c in PAL_HUES])
    s = '<rect x="0" y="0" width="%d" height="%d" fill="url(#base)"/>\n' % (hue_w + 10, H)
    for k in range(n):
        u = (k + 0.5) / n
        c, deep = _along(PAL_HUES, u), _along(PAL_DEEP, u)
        defs += grad('c%d' % k, [_mix(c, '#FFF4F8', 0.8), _mix(c, '#FFF4F8', 0.42), c, _mix(c, deep, 0.5), deep], '0%', '100%')
        s += '<rect x="%s" y="0" width="%s" height="%d" fill="url(#c%d)"/>\n' % (f(hue_w * k / n), f(hue_w / n + (2 if k < n - 1 else 0)), H, k)
    defs += grad('grey', ['#F6F1F4', '#D9CFD8', '#A99AAB', '#6E5E73', '#3A2C40', '#241A2A'], '0%', '100%')
    s += '<rect x="%d" y="0" width="%d" height="%d" fill="url(#grey)"/>\n' % (hue_w, W - hue_w, H)
    return wsvg(W, H, s, defs)

# The frame: a panel with the palette's well at the top and six swatch dips below it.
FRAME_W, FRAME_H = 1.26, 1.18
PAL_POS = (0.0, 0.11)                       # palette centre on the frame
SWATCH_Y = -0.42
SWATCH_X = [-0.5, -0.3, -0.1, 0.1, 0.3, 0.5]
SWATCH_D = 0.14

def palette_frame():
    W, H = 1260, 1180
    X = lambda x: (x + FRAME_W / 2) * 1000
    Y = lambda y: (FRAME_H / 2 - y) * 1000
    defs = vgrad('g', '#FBF4FF', '#EBDDF8')
    c = '#D9B8EE'
    s = '<rect x="14" y="34" width="%d" height="%d" rx="80" fill="%s" fill-opacity="0.22"/>\n' % (W - 28, H - 40, SHADOW)
    s += '<rect x="14" y="20" width="%d" height="%d" rx="80" fill="url(#g)" stroke="%s" stroke-width="24"/>\n' % (W - 28, H - 40, dark(c))
    s += '<rect x="70" y="34" width="%d" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.6"/>\n' % (W - 140)
    # the palette's well, a little larger than the palette, so its edge reads as a rim
    px0, py0 = X(PAL_POS[0] - PAL_W / 2), Y(PAL_POS[1] + PAL_H / 2)
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="26" fill="%s" stroke="%s" stroke-width="12"/>\n' % (
        f(px0 - 18), f(py0 - 18), f(PAL_W * 1000 + 36), f(PAL_H * 1000 + 36), dark(c, 0.8), dark(c, 0.65))
    for x in SWATCH_X:
        s += '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.7"/>\n' % (f(X(x)), f(Y(SWATCH_Y) + 6), f(SWATCH_D * 500 + 14), dark(c, 0.85))
    return wsvg(W, H, s, defs)

def picker_ring():
    # A hollow ring that shows on every colour: a white band between two plum edges.
    s = '<circle cx="50" cy="53" r="36" fill="none" stroke="%s" stroke-opacity="0.3" stroke-width="16"/>\n' % SHADOW
    s += '<circle cx="50" cy="50" r="36" fill="none" stroke="#5A3D6B" stroke-width="17"/>\n'
    s += '<circle cx="50" cy="50" r="36" fill="none" stroke="#FFFFFF" stroke-width="10"/>\n'
    s += '<path d="M26 38 Q33 24 48 20" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-opacity="0.9"/>\n'
    return wsvg(100, 100, s)

def swatch_empty():
    s = '<circle cx="50" cy="50" r="42" fill="#FFFFFF" fill-opacity="0.75" stroke="%s" stroke-width="6" stroke-dasharray="11 8"/>\n' % dark('#D9B8EE', 0.8)
    s += '<path d="M50 36 L50 64 M36 50 L64 50" stroke="%s" stroke-width="7" stroke-linecap="round"/>\n' % light('#9B5CF0', 0.35)
    return wsvg(100, 100, s)

def white_disc(rim=True):
    # White so the code can tint it; its rim in grey tints to a darker shade of the same colour.
    s = '<circle cx="50" cy="50" r="44" fill="#FFFFFF"%s/>\n' % (' stroke="%s" stroke-width="8"' % LINE_W if rim else '')
    return wsvg(100, 100, s)

def swatch_shine():
    s = '<ellipse cx="37" cy="31" rx="16" ry="9" fill="#FFFFFF" fill-opacity="0.6" transform="rotate(-30 37 31)"/>\n'
    s += '<circle cx="64" cy="68" r="5" fill="#FFFFFF" fill-opacity="0.45"/>\n'
    return wsvg(100, 100, s)

def swatch_marker():
    s = '<circle cx="60" cy="60" r="51" fill="none" stroke="%s" stroke-width="10"/>\n' % ORANGE
    s += '<circle cx="60" cy="60" r="51" fill="none" stroke="#FFF1C9" stroke-width="3"/>\n'
    for (x, y, r) in ((103, 19, 10), (17, 100, 7)):
        s += star_path(x, y, r, '#FFFFFF', ORANGE)
    return wsvg(120, 120, s)

def preview():
    s = '<circle cx="50" cy="50" r="45" fill="#FFFFFF" stroke="%s" stroke-width="6"/>\n' % LINE_W
    return wsvg(100, 100, s)

STRIP_W, STRIP_H = 1.0, 0.12
STRIP_COLORS = ['#F7F0F4', '#FFE36A', '#FFA53D', '#FF5A5A', '#FF5C93', '#C45CF0', '#6A6CFF', '#2FB8F0', '#21C4A8', '#7BCB4A', '#3A2C40']

def strip():
    # Pink at the centre, where the ring starts. Pearl at the left end (lightest, not white), plum at the right.
    s = '<rect x="0" y="0" width="1000" height="120" fill="url(#s)"/>\n'
    s += '<rect x="0" y="0" width="1000" height="36" fill="#FFFFFF" fill-opacity="0.22"/>\n'
    return wsvg(1000, 120, s, grad('s', STRIP_COLORS))

STRIP_FRAME_W, STRIP_FRAME_H = 1.12, 0.24

def strip_frame():
    W, H = 1120, 240
    c = '#D9B8EE'
    # body centred on the picture (the strip lies at its centre), its shadow below
    s = '<rect x="10" y="22" width="%d" height="216" rx="95" fill="%s" fill-opacity="0.22"/>\n' % (W - 20, SHADOW)
    s += '<rect x="10" y="12" width="%d" height="216" rx="95" fill="url(#g)" stroke="%s" stroke-width="16"/>\n' % (W - 20, dark(c))
    s += '<rect x="%d" y="%d" width="1024" height="144" rx="18" fill="%s" stroke="%s" stroke-width="10"/>\n' % (
        (W - 1024) // 2, H // 2 - 72, dark(c, 0.8), dark(c, 0.65))
    return wsvg(W, H, s, vgrad('g', '#FBF4FF', '#EBDDF8'))

def strip_ring():
    s = '<rect x="16" y="7" width="48" height="92" rx="20" fill="none" stroke="%s" stroke-opacity="0.3" stroke-width="12" transform="translate(0 3)"/>\n' % SHADOW
    s += '<rect x="16" y="7" width="48" height="92" rx="20" fill="none" stroke="#5A3D6B" stroke-width="13"/>\n'
    s += '<rect x="16" y="7" width="48" height="92" rx="20" fill="none" stroke="#FFFFFF" stroke-width="7"/>\n'
    return wsvg(80, 106, s)

# ================================================================ brush panel
BP_W, BP_H = 0.2, 1.4
BP_PREVIEW_Y = 0.53
BP_SLIDER_Y = 0.1
BP_SPRAY_Y = -0.36
BP_COTTON_Y = -0.56
BRUSH_KNOB_RANGE = 0.28

def brush_panel():
    W, H = 200, 1400
    c = '#F7B8CF'
    s = '<rect x="8" y="14" width="%d" height="%d" rx="80" fill="%s" fill-opacity="0.2"/>\n' % (W - 16, H - 18, SHADOW)
    s += '<rect x="8" y="8" width="%d" height="%d" rx="80" fill="url(#g)" stroke="%s" stroke-width="12"/>\n' % (W - 16, H - 22, dark(c))
    s += '<rect x="38" y="30" width="%d" height="22" rx="11" fill="#FFFFFF" fill-opacity="0.6"/>\n' % (W - 76)
    return wsvg(W, H, s, vgrad('g', '#FFF4F8', '#FBD5E3'))

def brush_slider():
    # vertical track; a wedge inside grows upwards with the brush
    W, H = 70, 680
    c = '#D9B8EE'
    s = '<rect x="5" y="5" width="60" height="670" rx="30" fill="%s" stroke="%s" stroke-width="8"/>\n' % (light(c, 0.5), dark(c))
    s += '<path d="M35 630 L27 76 Q35 54 43 76 Z" fill="%s"/>\n' % light(PURPLE, 0.35)
    s += '<path d="M35 630 L31 80 Q35 70 39 80 Z" fill="#FFFFFF" fill-opacity="0.45"/>\n'
    return wsvg(W, H, s)

def round_knob(c, glyph=''):
    defs = vgrad('k', light(c, 0.45), c)
    s = '<circle cx="50" cy="55" r="40" fill="%s" fill-opacity="0.25"/>\n' % SHADOW
    s += '<circle cx="50" cy="50" r="40" fill="url(#k)" stroke="%s" stroke-width="8"/>\n' % dark(c)
    s += '<ellipse cx="39" cy="30" rx="15" ry="7" fill="#FFFFFF" fill-opacity="0.55"/>\n'
    return wsvg(100, 100, s + glyph, defs)

def brush_knob():
    g = ''.join('<path d="M32 %d L68 %d" stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="6" stroke-linecap="round"/>\n' % (y, y) for y in (42, 52, 62))
    return round_knob(PINK, g)

def g_spray(on):
    def gl(d, base):
        # a spray bottle, its nozzle to the right, and a mist when on
        body = rpoly([(30, 44), (56, 44), (58, 76), (28, 76)], 7)
        s = '<g transform="translate(0 3)"><path d="%s" fill="%s" fill-opacity="0.5"/></g>\n' % (body, d)
        s += '<path d="%s" fill="#FFFFFF"/>\n' % body
        s += '<rect x="35" y="30" width="16" height="16" rx="4" fill="#FFFFFF"/>\n'
        s += '<rect x="42" y="24" width="20" height="9" rx="4" fill="#FFFFFF"/>\n'
        s += '<rect x="33" y="55" width="20" height="12" rx="4" fill="%s"/>\n' % (PINK if on else light(base, 0.35))
        if on:
            for (x, y, r) in ((70, 22, 4), (76, 31, 3.5), (70, 38, 3), (80, 20, 2.5), (82, 40, 2.5)):
                s += '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF"/>\n' % (f(x), f(y), f(r))
        return s
    return gl

def g_cotton(d, base):
    pad = blob(50, 48, 22, 10, 4)
    s = '<g transform="translate(0 3.5)"><path d="%s" fill="%s" fill-opacity="0.55"/></g>\n' % (pad, d)
    s += '<path d="%s" fill="#FFFFFF"/>\n' % pad
    for (x, y) in ((42, 40), (58, 40), (50, 50), (42, 58), (58, 58)):
        s += '<circle cx="%d" cy="%d" r="3" fill="%s" fill-opacity="0.8"/>\n' % (x, y, light(base, 0.45))
    s += '<circle cx="50" cy="48" r="25" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="5 5" stroke-opacity="0.6"/>\n' % light(base, 0.3)
    return s

# ================================================================ size-and-rotate sliders
IT_W, IT_H = 1.1, 0.16
IT_KNOB_RANGE = 0.4

def items_frame(kind):
    W, H = 1100, 160
    c = '#D9B8EE'
    s = '<rect x="8" y="22" width="%d" height="%d" rx="70" fill="%s" fill-opacity="0.2"/>\n' % (W - 16, H - 24, SHADOW)
    s += '<rect x="8" y="8" width="%d" height="%d" rx="70" fill="url(#g)" stroke="%s" stroke-width="10"/>\n' % (W - 16, H - 24, dark(c))
    cy = 76
    if kind == 'size':
        # a wedge from thin (left, small) to thick (right, big), a small dot and a big dot at the ends
        s += '<path d="M110 %d L990 %d L990 %d Z" fill="%s" stroke="%s" stroke-width="10" stroke-linejoin="round"/>\n' % (
            cy, cy - 26, cy + 26, light(ORANGE, 0.45), dark(ORANGE, 0.8))
        s += '<circle cx="58" cy="%d" r="17" fill="%s" stroke="%s" stroke-width="5"/>\n' % (cy, ORANGE, dark(ORANGE))
        s += '<circle cx="1040" cy="%d" r="36" fill="%s" stroke="%s" stroke-width="6"/>\n' % (cy, ORANGE, dark(ORANGE))
        s += '<circle cx="1034" cy="%d" r="9" fill="#FFFFFF" fill-opacity="0.6"/>\n' % (cy - 8)
    else:
        s += '<rect x="110" y="%d" width="880" height="28" rx="14" fill="%s" stroke="%s" stroke-width="8"/>\n' % (
            cy - 14, light(BLUE, 0.5), dark(BLUE, 0.8))
        for i in range(1, 8):
            x = 110 + 110 * i
            s += '<circle cx="%d" cy="%d" r="5" fill="%s"/>\n' % (x, cy, dark(BLUE, 0.8))
        # turn arrows at the ends: anticlockwise at the left, clockwise at the right
        for cx, sgn in ((56, -1), (1044, 1)):
            r = 30
            a0, a1 = math.radians(-60 if sgn > 0 else -120), math.radians(200 if sgn > 0 else -20 - 360 + 360)
            p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0)); p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
            s += '<path d="M%s %s A%d %d 0 1 %d %s %s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n' % (
                f(p0[0]), f(p0[1]), r, r, 1 if sgn > 0 else 0, f(p1[0]), f(p1[1]), BLUE)
            tang = (-math.sin(a1) * sgn, math.cos(a1) * sgn)
            nrm = (math.cos(a1), math.sin(a1))
            tip = (p1[0] + tang[0] * 20, p1[1] + tang[1] * 20)
            b1 = (p1[0] + nrm[0] * 16, p1[1] + nrm[1] * 16); b2 = (p1[0] - nrm[0] * 16, p1[1] - nrm[1] * 16)
            s += '<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (
                f(tip[0]), f(tip[1]), f(b1[0]), f(b1[1]), f(b2[0]), f(b2[1]), BLUE, BLUE)
    return wsvg(W, H, s, vgrad('g', '#FBF4FF', '#EBDDF8'))

def items_knob(kind):
    if kind == 'size':
        g = '<path d="%s" fill="#FFFFFF"/>\n' % rpoly([(22, 50), (38, 36), (38, 45), (62, 45), (62, 36), (78, 50), (62, 64), (62, 55), (38, 55), (38, 64)], 2.5)
        return round_knob(ORANGE, g)
    g = '<path d="M33 58 A18 18 0 1 1 58 67" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>\n'
    g += '<path d="%s" fill="#FFFFFF"/>\n' % rpoly([(47, 62), (66, 58), (60, 76)], 2.5)
    return round_knob(BLUE, g)

# ================================================================ nail helpers for icons
def mini_nail(cx, cy, h, ratio=0.62):
    """A small rounded nail, h tall, centred at (cx, cy): its path."""
    w = h * ratio
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    r = w / 2; k = 0.5523 * r
    d = 'M%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s Z' % (
        f(x0), f(y1 - w * 0.2), f(x0), f(y0 + r), f(x0), f(y0 + r - k), f(cx - k), f(y0), f(cx), f(y0),
        f(cx + k), f(y0), f(x1), f(y0 + r - k), f(x1), f(y0 + r), f(x1), f(y1 - w * 0.2), f(cx), f(y1 + w * 0.15), f(x0), f(y1 - w * 0.2))
    return d

NL_DEFS = vgrad('nl', '#FFF3F7', '#FFD9E6')

def nail_icon(inner, defs=''):
    # list icon of a pattern: a pale nail standing on the button, the pattern laid on it
    d = mini_nail(50, 50, 84, 0.72)
    s = drop_shadow(d, 4, 0.18)
    s += '<path d="%s" fill="url(#nl)" stroke="#E08AA6" stroke-width="5"/>\n' % d
    s += '<path d="M26 76 L26 36" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="4.5" stroke-linecap="round"/>\n'
    s += inner
    return wsvg(100, 100, s, NL_DEFS + defs)

EMBEDS = 0

def embed(text, x, y, k):
    """The body of an svg drawn at (x, y) scaled by k, its ids renamed so it can sit beside others."""
    global EMBEDS
    inner = text.split('>', 1)[1].rsplit('</svg>', 1)[0]
    EMBEDS += 1
    tag = 'e%d' % EMBEDS
    inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s_%s"' % (tag, m.group(1)), inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s_%s)' % (tag, m.group(1)), inner)
    return '<g transform="translate(%s %s) scale(%s)">\n%s</g>\n' % (f(x), f(y), f(k), inner)

# ================================================================ patterns (brush stamps, 256 px)
PAT = 256
PAT_WORLD = 0.32
PAT_PPU = PAT / PAT_WORLD

def french_tip(cx, top, w, h, col, op=1):
    # a generic tip crescent
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx - w / 2), f(top + h), f(cx - w / 2), f(top), f(cx), f(top), f(cx + w / 2), f(top), f(cx + w / 2), f(top + h),
        f(cx + w * 0.3), f(top + h * 0.45), f(cx), f(top + h * 0.42), f(cx - w * 0.3), f(top + h * 0.45), f(cx - w / 2), f(top + h))
    return '<path d="%s" fill="%s" fill-opacity="%s"/>\n' % (d, col, f(op))

def wp_body(i, c):
    """White pattern i drawn in colour c on a 256 box (white for the stamp, a colour for the icon)."""
    s = ''
    F = lambda d, op=1: '<path d="%s" fill="%s"%s/>\n' % (d, c, '' if op == 1 else ' fill-opacity="%s"' % f(op))
    C = lambda x, y, r, op=1: '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>\n' % (f(x), f(y), f(r), c, '' if op == 1 else ' fill-opacity="%s"' % f(op))
    if i == 0:
        s += french_tip(128, 40, 220, 150, c)
    elif i == 1:     # polka dots in a round cluster
        s += C(128, 128, 36)
        for k in range(6):
            a = math.tau * k / 6
            s += C(128 + 80 * math.cos(a), 128 + 80 * math.sin(a), 27)
        for k in range(6):
            a = math.tau * (k + 0.5) / 6
            s += C(128 + 106 * math.cos(a), 128 + 106 * math.sin(a), 13, 0.85)
    elif i == 2:     # three diagonal stripes
        for k, off in enumerate((-70, 0, 70)):
            ln = 150 if k != 1 else 200
            cx, cy = 128 + off * 0.7071, 128 + off * 0.7071
            dx, dy = ln / 2 * 0.7071, ln / 2 * 0.7071
            s += '<path d="M%s %s L%s %s" stroke="%s" stroke-width="34" stroke-linecap="round"/>\n' % (
                f(cx - dx), f(cy + dy), f(cx + dx), f(cy - dy), c)
    elif i == 3:     # two zigzag lines
        for y in (94, 180):
            d = 'M24 %d' % y
            for k in range(1, 7):
                d += ' L%d %d' % (24 + 35 * k, y + (-40 if k % 2 else 0))
            s += '<path d="%s" fill="none" stroke="%s" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>\n' % (d, c)
    elif i == 4:     # three hearts
        s += F(heart_d(96, 100, 50)) + F(heart_d(180, 150, 36)) + F(heart_d(88, 196, 26), 0.9)
    elif i == 5:     # a star and sparkles
        s += F(star_d(118, 136, 84, 40))
        s += F(sparkle_d(206, 60, 34)) + F(sparkle_d(214, 196, 22)) + C(40, 52, 11)
    elif i == 6:     # lace flower: petals ringed by dots
        for k in range(8):
            a = math.tau * k / 8
            x, y = 128 + 56 * math.cos(a), 128 + 56 * math.sin(a)
            s += '<ellipse cx="%s" cy="%s" rx="34" ry="18" fill="%s" fill-opacity="0.9" transform="rotate(%s %s %s)"/>\n' % (
                f(x), f(y), c, f(math.degrees(a)), f(x), f(y))
            s += C(128 + 108 * math.cos(a + math.pi / 8), 128 + 108 * math.sin(a + math.pi / 8), 9)
        s += C(128, 128, 24)
    elif i == 7:     # a leafy vine
        d = 'M34 222 C70 170 70 118 128 110 C186 102 190 56 222 30'
        for (x, y, a) in ((62, 160, -35), (96, 146, 200), (130, 84, -70), (168, 118, 160), (196, 40, -10), (214, 82, 120)):
            s += '<ellipse cx="%s" cy="%s" rx="30" ry="15" fill="%s" transform="rotate(%s %s %s)"/>\n' % (f(x), f(y), c, f(a), f(x), f(y))
        s += '<path d="%s" fill="none" stroke="%s" stroke-width="20" stroke-linecap="round"/>\n' % (d, c)
    return s

def cp_body(i):
    """Colour pattern i on a 256 box."""
    s = ''
    if i == 0:     # rainbow arc
        cols = ['#FF5A5A', '#FFA53D', '#FFE36A', '#7BCB4A', '#3F8CFF', '#9B5CF0']
        for k, cc in enumerate(cols):
            r = 110 - k * 15
            s += '<path d="M%s 190 A%s %s 0 0 1 %s 190" fill="none" stroke="%s" stroke-width="16"/>\n' % (f(128 - r), f(r), f(r), f(128 + r), cc)
        for cx in (44, 212):
            s += '<path d="%s" fill="#FFFFFF" stroke="#C9D6EA" stroke-width="5"/>\n' % blob(cx, 196, 24, 6, 9)
    elif i == 1:   # daisies
        for (cx, cy, r) in ((92, 100, 56), (178, 172, 42), (196, 68, 26)):
            for k in range(8):
                a = math.tau * k / 8
                x, y = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
                s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" stroke="#F2A7C3" stroke-width="4" transform="rotate(%s %s %s)"/>\n' % (
                    f(x), f(y), f(r * 0.4), f(r * 0.22), f(math.degrees(a)), f(x), f(y))
            s += '<circle cx="%s" cy="%s" r="%s" fill="#FFD23F" stroke="%s" stroke-width="4"/>\n' % (f(cx), f(cy), f(r * 0.3), dark('#FFD23F', 0.8))
    elif i == 2:   # confetti dots
        cols = [PINK, ORANGE, MINT, BLUE, PURPLE, '#FFD23F']
        pts = [(128, 128, 30), (62, 78, 24), (192, 70, 25), (68, 188, 25), (194, 186, 23), (128, 36, 17), (130, 220, 17),
               (30, 132, 16), (226, 128, 16), (176, 128, 13), (84, 132, 13), (146, 180, 12), (112, 80, 12)]
        for k, (x, y, r) in enumerate(pts):
            cc = cols[k % 6]
            s += '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="3"/>\n' % (x, y, r, cc, dark(cc, 0.8))
    elif i == 3:   # leopard spots
        spots = [(70, 70, 30, 0.3), (170, 60, 26, 2.1), (124, 132, 32, 4.2), (54, 172, 26, 1.1), (196, 150, 28, 3.3), (134, 216, 22, 5.0)]
        for (x, y, r, seed) in spots:
            s += '<path d="%s" fill="#F0B45A"/>\n' % blob_path(x, y, r * 0.8, r * 0.65, 6, seed, 0.15)
            for k in range(3):
                a = seed + k * 2.2
                s += '<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="#6B3E2A" stroke-width="9" stroke-linecap="round"/>\n' % (
                    f(x + r * math.cos(a)), f(y + r * 0.85 * math.sin(a)), f(r), f(r * 0.85),
                    f(x + r * math.cos(a + 1.3)), f(y + r * 0.85 * math.sin(a + 1.3)))
    elif i == 4:   # candy stripes in a round patch
        s += '<circle cx="128" cy="128" r="104" fill="#FFFFFF" stroke="#F2A7C3" stroke-width="6"/>\n'
        for k, off in enumerate((-72, -24, 24, 72)):
            half = math.sqrt(max(0, 100 ** 2 - off ** 2)) - 10
            cx, cy = 128 + off * 0.7071, 128 + off * 0.7071
            dx, dy = half * 0.7071, half * 0.7071
            s += '<path d="M%s %s L%s %s" stroke="%s" stroke-width="26" stroke-linecap="round"/>\n' % (
                f(cx - dx), f(cy + dy), f(cx + dx), f(cy - dy), PINK if k % 2 == 0 else MINT)
        s += '<ellipse cx="90" cy="66" rx="30" ry="12" fill="#FFFFFF" fill-opacity="0.6" transform="rotate(-30 90 66)"/>\n'
    elif i == 5:   # cherries
        s += '<path d="M84 170 Q100 90 150 50 M180 168 Q170 100 150 50" fill="none" stroke="#5E9E3A" stroke-width="10" stroke-linecap="round"/>\n'
        s += '<path d="M150 50 Q190 26 214 52 Q184 70 150 50 Z" fill="#7BCB4A" stroke="#5E9E3A" stroke-width="6" stroke-linejoin="round"/>\n'
        for (x, y) in ((80, 186), (180, 184)):
            s += '<circle cx="%d" cy="%d" r="40" fill="#FF4F6E" stroke="%s" stroke-width="7"/>\n' % (x, y, dark('#FF4F6E'))
            s += '<ellipse cx="%d" cy="%d" rx="12" ry="8" fill="#FFFFFF" fill-opacity="0.7" transform="rotate(-35 %d %d)"/>\n' % (x - 14, y - 14, x - 14, y - 14)
    elif i == 6:   # a sprig of leaves with pink buds
        s += '<path d="M40 222 Q110 150 208 46" fill="none" stroke="#5E9E3A" stroke-width="14" stroke-linecap="round"/>\n'
        for (x, y, a) in ((76, 158, -60), (116, 178, 20), (118, 110, -60), (158, 130, 20), (150, 72, -60)):
            s += '<ellipse cx="%s" cy="%s" rx="30" ry="15" fill="#7BCB4A" stroke="#5E9E3A" stroke-width="5" transform="rotate(%s %s %s)"/>\n' % (
                f(x), f(y), f(a), f(x), f(y))
        for (x, y, r) in ((210, 42, 28), (196, 110, 22), (56, 212, 20)):
            s += '<circle cx="%d" cy="%d" r="%d" fill="#FF8DB4" stroke="%s" stroke-width="6"/>\n' % (x, y, r, dark('#FF8DB4'))
            s += '<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" fill-opacity="0.65"/>\n' % (x - r // 3, y - r // 3, r // 4 + 1)
    elif i == 7:   # galaxy: a deep blue round with stars
        s += '<circle cx="128" cy="128" r="108" fill="url(#gx)" stroke="#3B2A86" stroke-width="6"/>\n'
        s += '<path d="%s" fill="#FFE36A"/>\n' % star_d(104, 110, 34, 16)
        for (x, y, r) in ((176, 80, 18), (168, 176, 14), (70, 178, 12), (80, 60, 9)):
            s += '<path d="%s" fill="#FFFFFF"/>\n' % sparkle_d(x, y, r)
        for (x, y) in ((140, 46), (206, 134), (118, 210), (44, 120), (150, 140)):
            s += '<circle cx="%d" cy="%d" r="4" fill="#FFFFFF" fill-opacity="0.85"/>\n' % (x, y)
    return s

CP_DEFS = ('<radialGradient id="gx" cx="40%" cy="40%" r="65%"><stop offset="0%" stop-color="#9B5CF0"/>'
           '<stop offset="60%" stop-color="#4B3BB8"/><stop offset="100%" stop-color="#2A2470"/></radialGradient>\n')

# The per-shape tip of white pattern 0: the nail outline above a smile line, as one polygon in the
# frame of the nail picture (288 px wide, the shape's height, 640 px per unit, pivot at the bottom centre).
def flatten(d, steps=24):
    """Points along a path made of M, L, C, Q and Z commands (absolute, as nail_path writes them)."""
    tok = re.findall(r'[MLCQZ]|-?\d+(?:\.\d+)?', d)
    pts, i, cur, cmd = [], 0, (0, 0), None
    while i < len(tok):
        t = tok[i]
        if t in 'MLCQZ':
            cmd = t; i += 1
            if cmd == 'Z':
                continue
        n = {'M': 2, 'L': 2, 'C': 6, 'Q': 4}[cmd]
        v = [float(x) for x in tok[i:i + n]]; i += n
        if cmd in 'ML':
            cur = (v[0], v[1]); pts.append(cur)
        elif cmd == 'C':
            p0, p1, p2, p3 = cur, (v[0], v[1]), (v[2], v[3]), (v[4], v[5])
            for k in range(1, steps + 1):
                u = k / steps; a = 1 - u
                pts.append((a ** 3 * p0[0] + 3 * a * a * u * p1[0] + 3 * a * u * u * p2[0] + u ** 3 * p3[0],
                            a ** 3 * p0[1] + 3 * a * a * u * p1[1] + 3 * a * u * u * p2[1] + u ** 3 * p3[1]))
            cur = p3
        else:
            p0, p1, p2 = cur, (v[0], v[1]), (v[2], v[3])
            for k in range(1, steps + 1):
                u = k / steps; a = 1 - u
                pts.append((a * a * p0[0] + 2 * a * u * p1[0] + u * u * p2[0], a * a * p0[1] + 2 * a * u * p1[1] + u * u * p2[1]))
            cur = p2
    return pts

def top_edge(poly, x):
    """Smallest y of the outline at x (the free edge side; y grows down)."""
    best = None
    n = len(poly)
    for k in range(n):
        (x0, y0), (x1, y1) = poly[k], poly[(k + 1) % n]
        if (x0 - x) * (x1 - x) <= 0 and x0 != x1:
            y = y0 + (y1 - y0) * (x - x0) / (x1 - x0)
            best = y if best is None else min(best, y)
    return best

TIP_DEPTH = {'round': 0.34, 'short_round': 0.3, 'square': 0.3, 'long_square': 0.34, 'squoval': 0.3, 'oval': 0.36,
             'almond': 0.4, 'stiletto': 0.44, 'coffin': 0.38}

def tip_polygon(shape, H, inset=0):
    poly = flatten(nail_path(shape, H, 10 + inset))
    xs = [p[0] for p in poly]
    x0, x1 = min(xs) + 0.5, max(xs) - 0.5
    W = NAIL_PX_W; c = W / 2
    ys = [p[1] for p in poly]; ytop = min(ys)
    depth = TIP_DEPTH[shape] * (H - ytop)
    # the smile: deepest at the sides, highest in the middle
    def smile(x):
        u = (x - c) / (x1 - x0) * 2
        return ytop + depth * (0.78 + 0.42 * u * u)
    top, bot = [], []
    N = 60
    for k in range(N + 1):
        x = x0 + (x1 - x0) * k / N
        yt = top_edge(poly, x)
        if yt is None:
            continue
        yb = smile(x)
        if yb > yt + 0.5:
            top.append((x, yt)); bot.append((x, yb))
    pts = top + bot[::-1]
    return 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z'

def white0_shape(shape, H):
    s = '<path d="%s" fill="#FFFFFF"/>\n' % tip_polygon(shape, H)
    return svg(NAIL_PX_W, H, s)

# ================================================================ stickers (100 box, 0.24 units)
STICK_WORLD = 0.24
JEWEL_WORLD = 0.15
ICON_WORLD = 0.22

def ws_body(i, fill, line, shade_c, hi='#FFFFFF'):
    """White sticker i: fill, outline and soft shade colours (white and greys for the tinted picture)."""
    o = 'stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"' % line
    P = lambda d, c=fill, extra=o: '<path d="%s" fill="%s" %s/>\n' % (d, c, extra)
    s = ''
    if i == 0:
        d = heart_d(50, 50, 38); s += P(d)
        s += '<path d="M28 40 Q30 28 42 26" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n' % hi
    elif i == 1:
        s += P(star_d(50, 54, 44, 21))
        s += P(star_d(50, 54, 20, 10), shade_c, 'stroke="none"')
    elif i == 2:   # bow
        s += P('M50 50 Q26 22 14 32 Q6 50 14 68 Q26 78 50 50 Z')
        s += P('M50 50 Q74 22 86 32 Q94 50 86 68 Q74 78 50 50 Z')
        s += P('M46 54 L34 86 L44 82 L50 92 L54 56 Z')
        s += P('M54 54 L66 86 L56 82 L50 92 Z')
        s += '<circle cx="50" cy="50" r="11" fill="%s" %s/>\n' % (fill, o)
        s += P('M20 42 Q26 36 34 40', 'none', 'stroke="%s" stroke-width="4" stroke-linecap="round"' % shade_c)
        s += P('M80 42 Q74 36 66 40', 'none', 'stroke="%s" stroke-width="4" stroke-linecap="round"' % shade_c)
    elif i == 3:   # butterfly
        for sgn in (-1, 1):
            X = lambda x: 50 + sgn * x
            s += P('M%s 46 Q%s 10 %s 18 Q%s 30 %s 50 Z' % (f(X(2)), f(X(26)), f(X(44)), f(X(48)), f(X(2))))
            s += P('M%s 52 Q%s 86 %s 76 Q%s 62 %s 52 Z' % (f(X(2)), f(X(36)), f(X(38)), f(X(30)), f(X(2))))
            s += '<circle cx="%s" cy="31" r="6" fill="%s"/>\n' % (f(X(26)), shade_c)
        s += '<rect x="45" y="30" width="10" height="44" rx="5" fill="%s" %s/>\n' % (fill, o)
        s += P('M47 32 Q42 18 36 14 M53 32 Q58 18 64 14', 'none', 'stroke="%s" stroke-width="4" stroke-linecap="round"' % line)
    elif i == 4:   # flower
        for k in range(5):
            a = math.tau * k / 5 - math.pi / 2
            s += '<circle cx="%s" cy="%s" r="19" fill="%s" %s/>\n' % (f(50 + 24 * math.cos(a)), f(50 + 24 * math.sin(a)), fill, o)
        s += '<circle cx="50" cy="50" r="14" fill="%s" %s/>\n' % (shade_c, o)
        s += '<circle cx="46" cy="46" r="4" fill="%s"/>\n' % hi
    elif i == 5:   # crown
        s += P(rpoly([(12, 78), (14, 34), (32, 54), (50, 22), (68, 54), (86, 34), (88, 78)], [4, 3, 3, 3, 3, 3, 4]))
        s += P('M16 70 L84 70', 'none', 'stroke="%s" stroke-width="5"' % line)
        for x in (30, 50, 70):
            s += '<circle cx="%d" cy="62" r="5" fill="%s"/>\n' % (x, shade_c)
        for (x, y) in ((14, 30), (50, 18), (86, 30)):
            s += '<circle cx="%d" cy="%d" r="6" fill="%s" %s/>\n' % (x, y, fill, o)
    elif i == 6:   # moon and a star
        s += P('M60 12 A40 40 0 1 0 88 70 A32 32 0 1 1 60 12 Z')
        s += P(star_d(74, 30, 13, 6))
    elif i == 7:   # cloud
        s += P('M22 74 Q6 74 8 58 Q10 44 26 46 Q28 24 50 24 Q70 24 74 42 Q92 40 92 58 Q92 74 76 74 Z')
        s += P('M24 62 Q26 54 34 54', 'none', 'stroke="%s" stroke-width="5" stroke-linecap="round"' % shade_c)
    elif i == 8:   # paw
        s += '<ellipse cx="50" cy="64" rx="22" ry="19" fill="%s" %s/>\n' % (fill, o)
        for (x, y, r) in ((22, 40, 10), (38, 24, 10), (62, 24, 10), (78, 40, 10)):
            s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="%s" %s/>\n' % (x, y, r, r + 2, fill, o)
    elif i == 9:   # two notes
        s += P('M34 20 L80 10 L80 66', 'none', 'stroke="%s" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"' % line)
        s += P('M34 20 L34 76', 'none', 'stroke="%s" stroke-width="14" stroke-linecap="round"' % line)
        s += P('M34 20 L80 10 L80 66', 'none', 'stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"' % fill)
        s += P('M34 20 L34 76', 'none', 'stroke="%s" stroke-width="6" stroke-linecap="round"' % fill)
        s += '<ellipse cx="24" cy="78" rx="14" ry="10" fill="%s" %s transform="rotate(-20 24 78)"/>\n' % (fill, o)
        s += '<ellipse cx="70" cy="68" rx="14" ry="10" fill="%s" %s transform="rotate(-20 70 68)"/>\n' % (fill, o)
    elif i == 10:  # snowflake
        arms = ''
        for k in range(6):
            a = math.tau * k / 6 - math.pi / 2
            ex, ey = 50 + 40 * math.cos(a), 50 + 40 * math.sin(a)
            arms += 'M50 50 L%s %s ' % (f(ex), f(ey))
            for fr in (0.55,):
                bx, by = 50 + 40 * fr * math.cos(a), 50 + 40 * fr * math.sin(a)
                for da in (-0.7, 0.7):
                    arms += 'M%s %s L%s %s ' % (f(bx), f(by), f(bx + 14 * math.cos(a + da)), f(by + 14 * math.sin(a + da)))
        s += P(arms, 'none', 'stroke="%s" stroke-width="14" stroke-linecap="round"' % line)
        s += P(arms, 'none', 'stroke="%s" stroke-width="6" stroke-linecap="round"' % fill)
        s += '<circle cx="50" cy="50" r="9" fill="%s" %s/>\n' % (fill, o)
    elif i == 11:  # sparkles
        s += P(sparkle_d(44, 54, 36)) + P(sparkle_d(78, 24, 16)) + P(sparkle_d(80, 78, 11))
    return s

def cs_body(i):
    """Colour sticker i on a 100 box."""
    s = ''
    if i == 0:     # strawberry
        R = '#FF4F6E'
        s += '<path d="M50 90 Q14 70 16 42 Q20 26 50 28 Q80 26 84 42 Q86 70 50 90 Z" fill="%s" %s/>\n' % (R, sk(R))
        for (x, y) in ((34, 46), (50, 44), (66, 46), (40, 60), (58, 60), (50, 74), (30, 58), (70, 58)):
            s += '<ellipse cx="%d" cy="%d" rx="2.6" ry="3.6" fill="#FFE36A"/>\n' % (x, y)
        s += '<path d="%s" fill="#7BCB4A" %s/>\n' % (rpoly([(50, 34), (30, 22), (42, 22), (50, 10), (58, 22), (70, 22)], 3), sk('#7BCB4A', 3.5))
        s += shine(32, 40, 6, 3.5, 0.6, -40)
    elif i == 1:   # rainbow
        for k, cc in enumerate(['#FF5A5A', '#FFA53D', '#FFE36A', '#7BCB4A', '#3F8CFF']):
            r = 38 - k * 6.5
            s += '<path d="M%s 68 A%s %s 0 0 1 %s 68" fill="none" stroke="%s" stroke-width="7"/>\n' % (f(50 - r), f(r), f(r), f(50 + r), cc)
        for cx in (14, 86):
            s += '<path d="%s" fill="#FFFFFF" stroke="#B9C7E0" stroke-width="3.5"/>\n' % blob(cx, 70, 10, 6, 4)
    elif i == 2:   # ice cream
        s += '<path d="M32 50 L50 94 L68 50 Z" fill="#F7C27A" %s/>\n' % sk('#F7C27A')
        s += '<path d="M38 58 L60 72 M44 52 L64 62 M34 62 L54 84" stroke="%s" stroke-width="2.5"/>\n' % dark('#F7C27A', 0.8)
        s += '<path d="%s" fill="#FF8DB4" %s/>\n' % (blob(50, 40, 20, 7, 5), sk('#FF8DB4'))
        s += '<circle cx="50" cy="16" r="7" fill="#FF4F6E" %s/>\n' % sk('#FF4F6E', 3)
        for (x, y, c) in ((40, 34, MINT), (56, 30, '#FFE36A'), (60, 44, BLUE), (44, 46, '#FFFFFF')):
            s += '<rect x="%d" y="%d" width="6" height="3" rx="1.5" fill="%s" transform="rotate(30 %d %d)"/>\n' % (x, y, c, x, y)
    elif i == 3:   # cherries
        s += '<path d="M30 66 Q38 34 58 16 M70 64 Q64 40 58 16" fill="none" stroke="#5E9E3A" stroke-width="4.5" stroke-linecap="round"/>\n'
        s += '<path d="M58 16 Q74 6 84 18 Q72 26 58 16 Z" fill="#7BCB4A" %s/>\n' % sk('#7BCB4A', 3)
        for (x, y) in ((30, 72), (70, 70)):
            s += '<circle cx="%d" cy="%d" r="17" fill="#FF4F6E" %s/>\n' % (x, y, sk('#FF4F6E'))
            s += shine(x - 6, y - 6, 5, 3, 0.7, -35)
    elif i == 4:   # butterfly
        for sgn in (-1, 1):
            X = lambda x: 50 + sgn * x
            s += '<path d="M%s 46 Q%s 10 %s 18 Q%s 30 %s 50 Z" fill="%s" %s/>\n' % (f(X(2)), f(X(26)), f(X(44)), f(X(48)), f(X(2)), PURPLE, sk(PURPLE))
            s += '<path d="M%s 52 Q%s 86 %s 76 Q%s 62 %s 52 Z" fill="%s" %s/>\n' % (f(X(2)), f(X(36)), f(X(38)), f(X(30)), f(X(2)), PINK, sk(PINK))
            s += '<circle cx="%s" cy="30" r="6" fill="#FFE36A"/>\n' % f(X(26))
            s += '<circle cx="%s" cy="64" r="4" fill="#FFFFFF" fill-opacity="0.8"/>\n' % f(X(20))
        s += '<rect x="45" y="30" width="10" height="44" rx="5" fill="#6B4A8A" %s/>\n' % sk('#6B4A8A', 3)
        s += '<path d="M47 32 Q42 18 36 14 M53 32 Q58 18 64 14" fill="none" stroke="#6B4A8A" stroke-width="3" stroke-linecap="round"/>\n'
    elif i == 5:   # daisy
        for k in range(10):
            a = 360 * k / 10
            s += '<ellipse cx="50" cy="24" rx="9" ry="20" fill="#FFFFFF" stroke="#E9A8C4" stroke-width="3.5" transform="rotate(%s 50 50)"/>\n' % f(a)
        s += '<circle cx="50" cy="50" r="14" fill="#FFD23F" %s/>\n' % sk('#FFD23F', 3.5)
        s += shine(46, 45, 4, 2.5, 0.7)
    elif i == 6:   # smiling sun
        Y = '#FFD23F'
        for k in range(10):
            s += '<path d="M50 4 L57 18 L43 18 Z" fill="%s" %s transform="rotate(%s 50 50)"/>\n' % (ORANGE, sk(ORANGE, 2.5), f(36 * k))
        s += '<circle cx="50" cy="50" r="28" fill="%s" %s/>\n' % (Y, sk(Y))
        s += '<circle cx="41" cy="46" r="3.6" fill="#5A3D6B"/><circle cx="59" cy="46" r="3.6" fill="#5A3D6B"/>\n'
        s += '<path d="M40 58 Q50 67 60 58" fill="none" stroke="#A8405E" stroke-width="3.5" stroke-linecap="round"/>\n'
        s += '<circle cx="34" cy="56" r="4.5" fill="#FF8DB4" fill-opacity="0.7"/><circle cx="66" cy="56" r="4.5" fill="#FF8DB4" fill-opacity="0.7"/>\n'
    elif i == 7:   # kitty face
        K = '#FFB27A'
        s += '<path d="M18 40 L20 10 L42 28 Z M82 40 L80 10 L58 28 Z" fill="%s" %s/>\n' % (K, sk(K))
        s += '<path d="M24 32 L25 18 L36 28 Z M76 32 L75 18 L64 28 Z" fill="#FF8DB4"/>\n'
        s += '<ellipse cx="50" cy="54" rx="36" ry="30" fill="%s" %s/>\n' % (K, sk(K))
        s += '<circle cx="38" cy="50" r="4.5" fill="#5A3D6B"/><circle cx="62" cy="50" r="4.5" fill="#5A3D6B"/>\n'
        s += '<path d="M46 60 L54 60 L50 65 Z" fill="#FF5C93"/>\n'
        s += '<path d="M50 65 Q44 71 40 67 M50 65 Q56 71 60 67" fill="none" stroke="#A8405E" stroke-width="2.5" stroke-linecap="round"/>\n'
        s += '<path d="M14 56 L28 58 M14 64 L28 62 M86 56 L72 58 M86 64 L72 62" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % dark(K)
    elif i == 8:   # lollipop
        s += '<rect x="46" y="56" width="8" height="40" rx="4" fill="#FFFFFF" stroke="#C9B5E0" stroke-width="3"/>\n'
        s += '<circle cx="50" cy="38" r="32" fill="#FF8DB4" %s/>\n' % sk('#FF8DB4')
        d = 'M50 38'
        for k in range(1, 40):
            a = k * 0.42; r = k * 0.72
            d += ' L%s %s' % (f(50 + r * math.cos(a)), f(38 + r * math.sin(a)))
        s += '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>\n' % d
        s += shine(36, 22, 7, 4, 0.6, -35)
    elif i == 9:   # donut
        D = '#F7C27A'
        s += '<circle cx="50" cy="52" r="38" fill="%s" %s/>\n' % (D, sk(D))
        s += '<path d="%s" fill="#FF8DB4" %s/>\n' % (blob(50, 50, 28, 9, 5, 0.3), sk('#FF8DB4', 3))
        s += '<circle cx="50" cy="51" r="11" fill="#FFF1E3" %s/>\n' % sk(D, 3.5)
        for k, cc in enumerate([MINT, '#FFE36A', BLUE, '#FFFFFF', PURPLE, '#FFE36A', MINT, '#FFFFFF']):
            a = math.tau * k / 8 + 0.3
            x, y = 50 + 22 * math.cos(a), 50 + 22 * math.sin(a)
            s += '<rect x="%s" y="%s" width="8" height="3.4" rx="1.7" fill="%s" transform="rotate(%s %s %s)"/>\n' % (
                f(x - 4), f(y - 1.7), cc, f(math.degrees(a) + 60), f(x), f(y))
    elif i == 10:  # bow
        B = PINK
        s += '<path d="M46 54 L34 88 L44 84 L50 94 L54 56 Z M54 54 L66 88 L56 84 L50 94 Z" fill="%s" %s/>\n' % (dark(B, 0.85), sk(B))
        s += '<path d="M50 50 Q26 20 12 32 Q4 50 12 68 Q26 80 50 50 Z M50 50 Q74 20 88 32 Q96 50 88 68 Q74 80 50 50 Z" fill="%s" %s/>\n' % (B, sk(B))
        s += '<circle cx="50" cy="50" r="11" fill="%s" %s/>\n' % (light(B, 0.2), sk(B))
        for (x, y) in ((22, 44), (30, 58), (78, 44), (70, 58), (24, 56), (76, 56)):
            s += '<circle cx="%d" cy="%d" r="3" fill="#FFFFFF" fill-opacity="0.85"/>\n' % (x, y)
    elif i == 11:  # smiley star
        Y = '#FFD23F'
        s += '<path d="%s" fill="%s" %s/>\n' % (star_d(50, 54, 46, 22), Y, sk(ORANGE))
        s += '<circle cx="42" cy="50" r="3.6" fill="#5A3D6B"/><circle cx="58" cy="50" r="3.6" fill="#5A3D6B"/>\n'
        s += '<path d="M42 60 Q50 67 58 60" fill="none" stroke="#A8405E" stroke-width="3.2" stroke-linecap="round"/>\n'
        s += '<circle cx="36" cy="58" r="3.6" fill="#FF8DB4" fill-opacity="0.75"/><circle cx="64" cy="58" r="3.6" fill="#FF8DB4" fill-opacity="0.75"/>\n'
        s += shine(38, 32, 5, 3, 0.6, -30)
    return s

# ================================================================ jewels (100 box, 0.15 units)
def facet_gem(c, n=8, r=40, cx=50, cy=50):
    d, l = dark(c), light(c, 0.45)
    outer = [(cx + r * math.cos(math.tau * k / n - math.pi / 2), cy + r * math.sin(math.tau * k / n - math.pi / 2)) for k in range(n)]
    inner = [(cx + r * 0.5 * math.cos(math.tau * k / n - math.pi / 2), cy + r * 0.5 * math.sin(math.tau * k / n - math.pi / 2)) for k in range(n)]
    P = lambda pts: 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z'
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.25"/>\n' % (f(cx), f(cy + 4), f(r + 2), SHADOW)
    s += '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="5"/>\n' % (f(cx), f(cy), f(r), c, d)
    for k in range(n):
        a, b = outer[k], outer[(k + 1) % n]
        ia, ib = inner[k], inner[(k + 1) % n]
        shade = [l, light(c, 0.25), c, dark(c, 0.88), dark(c, 0.8), dark(c, 0.88), c, light(c, 0.25)][k % 8]
        s += '<path d="%s" fill="%s"/>\n' % (P([a, b, ib, ia]), shade)
    s += '<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>\n' % (P(inner), light(c, 0.3), light(c, 0.6))
    s += '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="5"/>\n' % (f(cx), f(cy), f(r), d)
    s += '<path d="%s" fill="#FFFFFF"/>\n' % sparkle_d(cx - r * 0.32, cy - r * 0.34, r * 0.36)
    return s

def pearl(c):
    defs = '<radialGradient id="pr" cx="38%%" cy="34%%" r="70%%"><stop offset="0%%" stop-color="#FFFFFF"/><stop offset="55%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></radialGradient>\n' % (c, dark(c, 0.85))
    s = '<circle cx="50" cy="54" r="38" fill="%s" fill-opacity="0.25"/>\n' % SHADOW
    s += '<circle cx="50" cy="50" r="38" fill="url(#pr)" stroke="%s" stroke-width="4"/>\n' % dark(c, 0.75)
    s += '<ellipse cx="38" cy="34" rx="11" ry="7" fill="#FFFFFF" fill-opacity="0.85" transform="rotate(-30 38 34)"/>\n'
    return s, defs

def stud(c, kind):
    defs = '<radialGradient id="st" cx="38%%" cy="34%%" r="75%%"><stop offset="0%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></radialGradient>\n' % (light(c, 0.6), c)
    if kind == 'round':
        d = 'M50 12 A38 38 0 1 1 49.9 12 Z'
    elif kind == 'star':
        d = star_d(50, 54, 44, 22)
    else:
        d = heart_d(50, 50, 38)
    s = drop_shadow(d, 4, 0.25)
    s += '<path d="%s" fill="url(#st)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (d, dark(c, 0.7))
    s += '<path d="%s" fill="#FFFFFF" fill-opacity="0.75"/>\n' % sparkle_d(38, 36, 11)
    return s, defs

def teardrop(c):
    d = 'M50 8 Q84 50 80 66 Q76 90 50 90 Q24 90 20 66 Q16 50 50 8 Z'
    s = drop_shadow(d, 4, 0.25)
    s += '<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (d, c, dark(c))
    s += '<path d="M50 30 L66 64 L50 80 L34 64 Z" fill="%s" stroke="%s" stroke-width="2"/>\n' % (light(c, 0.3), light(c, 0.55))
    s += '<path d="M50 8 L50 30 M20 66 L34 64 M80 66 L66 64 M50 90 L50 80" stroke="%s" stroke-width="2"/>\n' % dark(c, 0.85)
    s += '<path d="%s" fill="#FFFFFF"/>\n' % sparkle_d(40, 52, 10)
    return s

def square_gem(c):
    d, l = dark(c), light(c, 0.4)
    s = '<rect x="14" y="18" width="72" height="72" rx="10" fill="%s" fill-opacity="0.25"/>\n' % SHADOW
    s += '<rect x="14" y="14" width="72" height="72" rx="10" fill="%s" stroke="%s" stroke-width="5"/>\n' % (c, d)
    s += '<path d="M16 16 L32 32 L68 32 L84 16 Z" fill="%s"/>\n' % l
    s += '<path d="M84 84 L68 68 L32 68 L16 84 Z" fill="%s"/>\n' % dark(c, 0.85)
    s += '<path d="M16 16 L32 32 L32 68 L16 84 Z" fill="%s"/>\n' % light(c, 0.2)
    s += '<rect x="32" y="32" width="36" height="36" fill="%s" stroke="%s" stroke-width="2"/>\n' % (light(c, 0.25), light(c, 0.55))
    s += '<rect x="14" y="14" width="72" height="72" rx="10" fill="none" stroke="%s" stroke-width="5"/>\n' % d
    s += '<path d="%s" fill="#FFFFFF"/>\n' % sparkle_d(40, 42, 12)
    return s

def heart_gem(c):
    d = heart_d(50, 50, 40)
    s = drop_shadow(d, 4, 0.25)
    s += '<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (d, c, dark(c))
    s += '<path d="%s" fill="%s"/>\n' % (heart_d(50, 50, 20), light(c, 0.3))
    s += '<path d="M50 30 L50 10 M30 50 L12 44 M70 50 L88 44 M50 70 L50 88" stroke="%s" stroke-width="2.5"/>\n' % dark(c, 0.85)
    s += '<path d="%s" fill="#FFFFFF"/>\n' % sparkle_d(34, 32, 11)
    return s

JEWELS = [('facet', '#FF5C93'), ('facet', '#3F8CFF'), ('facet', '#E9E2F5'), ('heart', '#FF4F6E'), ('pearl', '#FBF3F6'),
          ('pearl', '#FFC2D6'), ('stud_round', '#FFC94A'), ('stud_star', '#DCE3F0'), ('drop', '#9B5CF0'), ('square', '#21C4A8')]

def jewel(kind, c):
    defs = ''
    if kind == 'facet':
        s = facet_gem(c)
    elif kind == 'pearl':
        s, defs = pearl(c)
    elif kind.startswith('stud'):
        s, defs = stud(c, kind[5:])
    elif kind == 'drop':
        s = teardrop(c)
    elif kind == 'heart':
        s = heart_gem(c)
    else:
        s = square_gem(c)
    return wsvg(100, 100, s, defs)

# ================================================================ tab icons and small pictures
def tab_lack():
    return lack_bottle_svg('#FF3D6E')

def lack_bottle_svg(c):
    # a lacquer bottle: a clear glass body half full of colour, a tall purple cap
    body = rpoly([(24, 48), (76, 48), (82, 92), (18, 92)], [10, 10, 13, 13])
    liq = rpoly([(21.5, 62), (78.5, 62), (82, 92), (18, 92)], [3, 3, 13, 13])
    s = drop_shadow(body, 3, 0.2)
    s += '<rect x="38" y="5" width="24" height="36" rx="7" fill="url(#cap)" %s/>\n' % sk(PURPLE, 4)
    s += '<rect x="42.5" y="9" width="5" height="26" rx="2.5" fill="#FFFFFF" fill-opacity="0.55"/>\n'
    s += '<rect x="33" y="37" width="34" height="11" rx="4" fill="%s" %s/>\n' % (light(PURPLE, 0.25), sk(PURPLE, 3.5))
    s += '<path d="%s" fill="#FFF6FA"/>\n' % body
    s += '<path d="%s" fill="url(#lq)"/>\n' % liq
    s += '<path d="M24 62 Q50 68 76 62" fill="none" stroke="%s" stroke-width="2.5" stroke-opacity="0.6"/>\n' % light(c, 0.5)
    s += '<path d="%s" fill="none" %s/>\n' % (body, sk(c, 4.5).replace(dark(c), dark(c, 0.6)))
    s += '<path d="M30 54 L27 82" stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="5" stroke-linecap="round"/>\n'
    s += '<path d="%s" fill="#FFFFFF" fill-opacity="0.9"/>\n' % sparkle_d(63, 76, 7)
    defs = vgrad('cap', light(PURPLE, 0.45), PURPLE) + vgrad('lq', light(c, 0.15), dark(c, 0.9))
    return wsvg(100, 100, s, defs)

def tab_white_pattern():
    inner = french_tip(50, 12, 50, 30, '#FFFFFF').replace('/>', ' stroke="%s" stroke-width="3"/>' % dark(PURPLE, 0.8))
    for (x, y, r) in ((42, 56, 5), (58, 56, 5), (50, 70, 5), (42, 82, 4), (58, 82, 4)):
        inner += '<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" stroke="%s" stroke-width="2.5"/>\n' % (x, y, r, dark(PURPLE, 0.8))
    return pattern_nail_icon(inner, '#D9B8EE', PURPLE)

def pattern_nail_icon(inner, fill, line):
    d = mini_nail(50, 52, 84)
    s = drop_shadow(d, 4, 0.2)
    s += '<path d="%s" fill="url(#tn)" stroke="%s" stroke-width="5"/>\n' % (d, dark(line))
    s += inner
    s += '<path d="M34 70 L34 36" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="5" stroke-linecap="round"/>\n'
    return wsvg(100, 100, s, vgrad('tn', light(fill, 0.3), fill))

def tab_color_pattern():
    inner = ''
    for (x, y, r, c) in ((42, 30, 6, PINK), (58, 36, 5, ORANGE), (46, 48, 6, MINT), (60, 58, 6, BLUE), (42, 66, 5, '#FFD23F'), (56, 78, 5, PINK)):
        inner += '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="2"/>\n' % (x, y, r, c, dark(c, 0.8))
    return pattern_nail_icon(inner, '#FFF1E3', ORANGE)

def sticker_back(d, col='#FFFFFF', line='#C9B5E0'):
    # a sticker with a peel corner: the white back shows under the curl
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (d, col, line)

def tab_white_stick():
    d = heart_d(50, 52, 38)
    s = drop_shadow(d, 4, 0.22)
    s += '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (d, '#B69AD0')
    s += '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="6 5"/>\n' % (heart_d(50, 52, 28), '#D9C6EA')
    s += '<path d="M30 40 Q32 30 42 28" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n' % light(PURPLE, 0.6)
    s += '<path d="%s" fill="%s"/>\n' % (sparkle_d(80, 20, 12), ORANGE)
    return wsvg(100, 100, s)

def tab_color_stick():
    return wsvg(100, 100, cs_body(0).replace('M50 90', 'M50 90') + '<path d="%s" fill="%s"/>\n' % (sparkle_d(84, 18, 11), ORANGE))

def tab_jewelry():
    s = facet_gem(PURPLE, 8, 34, 46, 54)
    s += '<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>\n' % (sparkle_d(82, 20, 14), '#FFE36A', dark(ORANGE, 0.8))
    return wsvg(100, 100, s)

def tab_photo():
    # a little camera in blue, a mat corner under it
    c = BLUE
    s = '<rect x="10" y="62" width="80" height="30" rx="10" fill="#FFF1E3" stroke="%s" stroke-width="4"/>\n' % dark('#FFD3A8')
    for x in (24, 42, 60, 78):
        s += '<circle cx="%d" cy="78" r="3.5" fill="%s" fill-opacity="0.6"/>\n' % (x, PINK)
    s += '<rect x="16" y="26" width="68" height="46" rx="11" fill="url(#cb)" %s/>\n' % sk(c, 4.5)
    s += '<rect x="36" y="16" width="26" height="14" rx="5" fill="%s" %s/>\n' % (c, sk(c, 4))
    s += '<circle cx="50" cy="49" r="15" fill="#FFFFFF" %s/>\n' % sk(c, 4)
    s += '<circle cx="50" cy="49" r="8" fill="%s"/>\n' % light(c, 0.4)
    s += '<circle cx="47" cy="46" r="3" fill="#FFFFFF"/>\n'
    s += '<circle cx="73" cy="36" r="3.5" fill="#FFD23F"/>\n'
    s += '<ellipse cx="30" cy="33" rx="8" ry="3" fill="#FFFFFF" fill-opacity="0.5"/>\n'
    return wsvg(100, 100, s, vgrad('cb', light(c, 0.4), c))

def lack_icon_shadow():
    return wsvg(400, 120, '<ellipse cx="200" cy="60" rx="196" ry="56" fill="url(#g)"/>\n',
                '<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="196" '
                'gradientTransform="translate(200 60) scale(1 0.2857)">'
                '<stop offset="0%" stop-color="#5A3D6B" stop-opacity="0.45"/>'
                '<stop offset="60%" stop-color="#5A3D6B" stop-opacity="0.28"/>'
                '<stop offset="100%" stop-color="#5A3D6B" stop-opacity="0"/></radialGradient>\n')

def arrow_change():
    # a round arrow turning clockwise (the code turns it by minus its speed)
    c = MINT
    s = ''
    for (a0, a1) in ((-80, 80), (100, 260)):
        r = 34
        p0 = (50 + r * math.cos(math.radians(a0)), 50 + r * math.sin(math.radians(a0)))
        p1 = (50 + r * math.cos(math.radians(a1)), 50 + r * math.sin(math.radians(a1)))
        arc = 'M%s %s A%d %d 0 0 1 %s %s' % (f(p0[0]), f(p0[1]), r, r, f(p1[0]), f(p1[1]))
        t = math.radians(a1)
        tang = (-math.sin(t), math.cos(t)); nrm = (math.cos(t), math.sin(t))
        tip = (p1[0] + tang[0] * 16, p1[1] + tang[1] * 16)
        head = rpoly([tip, (p1[0] + nrm[0] * 15, p1[1] + nrm[1] * 15), (p1[0] - nrm[0] * 15, p1[1] - nrm[1] * 15)], 3)
        for dy, col, w in ((4, dark(c), 17), (0, dark(c), 17), (0, '#FFFFFF', 0)):
            if w:
                s += '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" transform="translate(0 %d)"%s/>\n' % (
                    arc, col if dy == 0 else SHADOW, w, dy, '' if dy == 0 else ' stroke-opacity="0.25"')
                s += '<path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round" transform="translate(0 %d)"%s/>\n' % (
                    head, col if dy == 0 else SHADOW, col if dy == 0 else SHADOW, dy, '' if dy == 0 else ' fill-opacity="0.25" stroke-opacity="0.25"')
        s += '<path d="%s" fill="none" stroke="url(#ar)" stroke-width="10" stroke-linecap="round"/>\n' % arc
        s += '<path d="%s" fill="url(#ar)"/>\n' % head
    return wsvg(100, 100, s, vgrad('ar', light(c, 0.45), c))

def g_mat(d, base):
    s = '<rect x="22" y="32" width="56" height="40" rx="9" fill="%s" fill-opacity="0.55" transform="translate(0 3.5)"/>\n' % d
    s += '<rect x="22" y="32" width="56" height="40" rx="9" fill="#FFFFFF"/>\n'
    s += '<rect x="28" y="38" width="44" height="28" rx="5" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="5 4"/>\n' % light(base, 0.2)
    for (x, y) in ((38, 46), (50, 46), (62, 46), (44, 58), (56, 58)):
        s += '<circle cx="%d" cy="%d" r="3.2" fill="%s"/>\n' % (x, y, PINK)
    return s

TABLE_W, TABLE_H = 3.2, 0.75

def table():
    # The cushion the finger rests on for styling and for its photo: a soft peach pillow across the
    # bottom of the screen, pivot at its bottom centre (the screen's bottom edge).
    W, H = 3200, 750
    c = '#FFD3A8'
    s = '<rect x="30" y="70" width="%d" height="%d" rx="200" fill="%s" fill-opacity="0.18"/>\n' % (W - 60, H - 40, SHADOW)
    s += '<rect x="30" y="40" width="%d" height="%d" rx="200" fill="url(#tb)" stroke="%s" stroke-width="30"/>\n' % (W - 60, H, dark(c))
    s += '<rect x="130" y="130" width="%d" height="%d" rx="140" fill="none" stroke="%s" stroke-width="14" stroke-dasharray="50 36"/>\n' % (W - 260, H, light(PINK, 0.45))
    s += '<ellipse cx="700" cy="140" rx="380" ry="40" fill="#FFFFFF" fill-opacity="0.5"/>\n'
    for x in range(300, W - 200, 400):
        s += '<path d="%s" fill="%s" fill-opacity="0.45"/>\n' % (heart_d(x, 470, 40), light(PINK, 0.35))
        s += '<circle cx="%d" cy="%d" r="18" fill="%s" fill-opacity="0.5"/>\n' % (x + 200, 340, light(ORANGE, 0.3))
    return wsvg(W, H, s, vgrad('tb', '#FFF1E3', '#FFDCC0'))

# ================================================================ write
put(WK, 'palette', palette(), (PAL_W, PAL_H))
put(WK, 'palette_frame', palette_frame(), (FRAME_W, FRAME_H))
put(WK, 'picker_ring', picker_ring(), (0.15, 0.15))
put(WK, 'swatch_empty', swatch_empty(), (SWATCH_D, SWATCH_D))
put(WK, 'swatch_full', white_disc(), (SWATCH_D, SWATCH_D))
put(WK, 'swatch_shine', swatch_shine(), (SWATCH_D, SWATCH_D))
put(WK, 'swatch_marker', swatch_marker(), (0.2, 0.2))
put(WK, 'strip', strip(), (STRIP_W, STRIP_H))
put(WK, 'strip_frame', strip_frame(), (STRIP_FRAME_W, STRIP_FRAME_H))
put(WK, 'strip_ring', strip_ring(), (0.08, 0.106))
put(WK, 'preview', preview(), (0.16, 0.16))

for _i in range(8):
    put(WK, 'pattern_white_%d' % _i, svg(PAT, PAT, wp_body(_i, '#FFFFFF')), (PAT_WORLD, PAT_WORLD), ppu=PAT_PPU)
    manifests[WK]['pattern_white_%d' % _i]['fixed'] = True
    _ic = wp_body(_i, PURPLE)
    put(WK, 'pattern_white_%d_icon' % _i, nail_icon(embed(svg(PAT, PAT, _ic), 22, 18, 56 / PAT)), (ICON_WORLD, ICON_WORLD))
    put(WK, 'pattern_color_%d' % _i, svg(PAT, PAT, cp_body(_i), CP_DEFS), (PAT_WORLD, PAT_WORLD), ppu=PAT_PPU)
    manifests[WK]['pattern_color_%d' % _i]['fixed'] = True
    put(WK, 'pattern_color_%d_icon' % _i, nail_icon(embed(svg(PAT, PAT, cp_body(_i), CP_DEFS), 22, 18, 56 / PAT)), (ICON_WORLD, ICON_WORLD))
for _i, (_name, _H) in enumerate(SHAPES):
    _n = 'pattern_white0_shape_%d' % _i
    put(WK, _n, white0_shape(_name, _H), (NAIL_PX_W / NAIL_PPU, _H / NAIL_PPU), (0.5, 0), NAIL_PPU)
    manifests[WK][_n]['fixed'] = True
    _ic = '<path d="%s" fill="%s"/>\n' % (tip_polygon(_name, _H), PURPLE)
    _ic = svg(NAIL_PX_W, _H, '<path d="%s" fill="url(#nb)" stroke="#E597AF" stroke-width="12"/>\n' % nail_path(_name, _H) + _ic,
              vgrad('nb', '#FFF6F9', '#FFE6EE'))
    _k = 84 / max(_H, 330)
    put(WK, _n + '_icon', wsvg(100, 100, embed(_ic, 50 - NAIL_PX_W * _k / 2, 50 - _H * _k / 2, _k)), (ICON_WORLD, ICON_WORLD))

for _i in range(12):
    put(WK, 'stick_white_%d' % _i, wsvg(100, 100, ws_body(_i, '#FFFFFF', LINE_W, SHADE_W)), (STICK_WORLD, STICK_WORLD))
    put(WK, 'stick_white_%d_icon' % _i, wsvg(100, 100, embed(wsvg(100, 100, ws_body(_i, light(PURPLE, 0.35), dark(PURPLE, 0.8), light(PURPLE, 0.65), light(PURPLE, 0.8))), 10, 10, 0.8)), (ICON_WORLD, ICON_WORLD))
    put(WK, 'stick_color_%d' % _i, wsvg(100, 100, cs_body(_i)), (STICK_WORLD, STICK_WORLD))
    put(WK, 'stick_color_%d_icon' % _i, wsvg(100, 100, embed(wsvg(100, 100, cs_body(_i)), 10, 10, 0.8)), (ICON_WORLD, ICON_WORLD))
for _i, (_k, _c) in enumerate(JEWELS):
    put(WK, 'jewel_%d' % _i, jewel(_k, _c), (JEWEL_WORLD, JEWEL_WORLD))
    put(WK, 'jewel_%d_icon' % _i, wsvg(100, 100, embed(jewel(_k, _c), 14, 14, 0.72)), (ICON_WORLD, ICON_WORLD))

put(WK, 'brush_panel', brush_panel(), (BP_W, BP_H))
manifests[WK]['brush_panel']['border'] = [9, 12, 9, 12]
put(WK, 'brush_slider', brush_slider(), (0.07, 0.68))
put(WK, 'brush_knob', brush_knob(), (0.13, 0.13))
put(WK, 'brush_preview', white_disc(False), (0.16, 0.16))
put(WK, 'btn_spray_off', button('#D9B8EE', g_spray(False)), (0.16, 0.16))
put(WK, 'btn_spray_on', button(PURPLE, g_spray(True)), (0.16, 0.16))
put(WK, 'btn_cotton', button(MINT, g_cotton), (0.16, 0.16))

put(WK, 'items_frame_size', items_frame('size'), (IT_W, IT_H))
put(WK, 'items_frame_rotate', items_frame('rotate'), (IT_W, IT_H))
put(WK, 'items_knob_size', items_knob('size'), (0.14, 0.14))
put(WK, 'items_knob_rotate', items_knob('rotate'), (0.14, 0.14))

put(WK, 'tab_lack', tab_lack(), (0.19, 0.19))
put(WK, 'tab_white_pattern', tab_white_pattern(), (0.19, 0.19))
put(WK, 'tab_color_pattern', tab_color_pattern(), (0.19, 0.19))
put(WK, 'tab_white_stick', tab_white_stick(), (0.19, 0.19))
put(WK, 'tab_color_stick', tab_color_stick(), (0.19, 0.19))
put(WK, 'tab_jewelry', tab_jewelry(), (0.19, 0.19))
put(WK, 'tab_photo', tab_photo(), (0.19, 0.19))

put(WK, 'lack_icon', lack_bottle_svg('#FF3D6E'), (0.2, 0.2), (0.5, 0.1))
put(WK, 'lack_icon_shadow', lack_icon_shadow(), (0.4, 0.12))
put(WK, 'arrow_change', arrow_change(), (0.2, 0.2))
put(WK, 'mat_button', button(ORANGE, g_mat), (0.25, 0.25))
put(WK, 'table', table(), (TABLE_W, TABLE_H), (0.5, 0))

# ---------------------------------------------------------------- scenes/work_layout.h
def _v(x, y):
    return '{%s, %s}' % (ff(x), ff(y))

_layout = '''// Written by tools/artgen/gen.py (work.py) from the tables the work-level pictures are drawn from;
// edit the generator, not this file. World units, y up, relative to the frame or panel picture's centre.
#pragma once
#include "platform/core/math.h"

namespace scenes {

// Palette frame (game/work/palette_frame): the palette's centre and the six swatch centres on it.
constexpr eng::Vec2 kPalettePos = %s;
constexpr eng::Vec2 kSwatchPos[6] = {%s};
// Brush panel (game/work/brush_panel, pivot at its centre): its parts' centres. The knob moves
// %s either way along the slider.
constexpr eng::Vec2 kBrushPreviewPos = %s;
constexpr eng::Vec2 kBrushSliderPos = %s;
constexpr eng::Vec2 kBrushSprayPos = %s;
constexpr eng::Vec2 kBrushCottonPos = %s;
// Size-and-rotate frames: the knobs' travel along the frame's local x is drawn for +-%s.
constexpr float kItemsKnobRange = %s;

}  // namespace scenes
''' % (_v(*PAL_POS), ', '.join(_v(x, SWATCH_Y) for x in SWATCH_X), f(BRUSH_KNOB_RANGE),
       _v(0, BP_PREVIEW_Y), _v(0, BP_SLIDER_Y), _v(0, BP_SPRAY_Y), _v(0, BP_COTTON_Y), f(IT_KNOB_RANGE), ff(IT_KNOB_RANGE))
with open(os.path.join(SCENES, 'work_layout.h'), 'w') as _fh:
    _fh.write(_layout)
