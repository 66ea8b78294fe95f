# The choose-finger level and its lists (assets/game/styling): list window and buttons, the chosen
# marker, tab backgrounds and icons, the camera button, rings, bracelets and mats; and the
# ring slots and the bracelet's place of scenes/ring_layout.h, from the finger table of hands.py.
# Run from gen.py after hands.py.

ST = 'styling'
GOLD, SILVER, ROSE = '#FFC94A', '#DCE3F0', '#F5AE93'
GEMS = [PINK, BLUE, MINT, PURPLE, '#FF6B6B', ORANGE]

def st(c, w=4):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (dark(c), f(w))

def plate(c, x, y, w, h, r, grad_id):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" fill-opacity="0.25"/>\n'
            % (f(x + 1), f(y + 4), f(w), f(h), f(r), SHADOW) +
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="url(#%s)" %s/>\n'
            % (f(x), f(y), f(w), f(h), f(r), grad_id, st(c)))

# List window: a soft lilac panel, sliced.
def list_panel():
    defs = vgrad('g', '#FBF4FF', '#EBDDF8')
    body = ('<rect x="3" y="3" width="94" height="94" rx="26" fill="url(#g)" %s/>\n' % st('#D9B8EE', 4) +
            '<rect x="10" y="9" width="80" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.6"/>\n')
    return svg(100, 100, body, defs)

def list_button(c):
    defs = vgrad('g', '#FFFFFF', light(c, 0.55))
    body = ('<circle cx="50" cy="54" r="44" fill="%s" fill-opacity="0.2"/>\n' % SHADOW +
            '<circle cx="50" cy="49" r="43" fill="url(#g)" %s/>\n' % st(c, 4) +
            '<ellipse cx="36" cy="24" rx="16" ry="6" fill="#FFFFFF" fill-opacity="0.7"/>\n')
    return svg(100, 100, body, defs)

def marker():
    s = ''
    s += '<circle cx="60" cy="60" r="52" fill="none" stroke="%s" stroke-width="9"/>\n' % ORANGE
    s += '<circle cx="60" cy="60" r="52" fill="none" stroke="#FFF1C9" stroke-width="3"/>\n'
    for (x, y, r) in ((104, 20, 9), (16, 98, 7), (108, 96, 5)):
        s += star_path(x, y, r, '#FFFFFF', ORANGE)
    return svg(120, 120, s)

def star_path(cx, cy, r, fill, edge_c, points=4, inner=0.42):
    pts = []
    for i in range(points * 2):
        a = math.pi / points * i - math.pi / 2
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z'
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>\n' % (d, fill, edge_c)

def tab_bg(c, hi):
    defs = vgrad('g', light(c, hi), c)
    body = ('<rect x="6" y="10" width="88" height="86" rx="26" fill="%s" fill-opacity="0.22"/>\n' % SHADOW +
            '<rect x="5" y="4" width="90" height="88" rx="26" fill="url(#g)" %s/>\n' % st(c, 4) +
            '<ellipse cx="36" cy="20" rx="20" ry="7" fill="#FFFFFF" fill-opacity="0.5"/>\n')
    return svg(100, 100, body, defs)

# ---------------------------------------------------------------- rings (a band across a finger, seen from above)
RING_W, RING_H = 0.34, 0.24   # picture; the band spans 0.26 of it, a finger of width 0.215 at slot scale 1
RINGS = [  # metal, gem colour, gem kind
    (GOLD, PINK, 'round'), (SILVER, BLUE, 'heart'), (ROSE, '#FFFFFF', 'pearl'), (GOLD, MINT, 'square'),
    (SILVER, PURPLE, 'star'), (GOLD, '#FF6B6B', 'flower'), (ROSE, ORANGE, 'round'), (SILVER, PINK, 'double'),
]

def gem(kind, cx, cy, r, c):
    e = dark(c)
    if kind in ('round', 'pearl', 'double'):
        s = '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>\n' % (f(cx), f(cy), f(r), c, st(c if kind != 'pearl' else '#D8CFE0', 3))
        if kind == 'double':
            s = ('<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>\n' % (f(cx - r * 0.95), f(cy + 2), f(r * 0.7), c, st(c, 3)) +
                 '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>\n' % (f(cx + r * 0.95), f(cy + 2), f(r * 0.7), c, st(c, 3)))
        return s + '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="0.75"/>\n' % (f(cx - r * 0.35), f(cy - r * 0.35), f(r * 0.3))
    if kind == 'heart':
        d = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
            f(cx), f(cy + r), f(cx - r * 1.6), f(cy), f(cx - r * 0.8), f(cy - r * 1.3), f(cx), f(cy - r * 0.45),
            f(cx + r * 0.8), f(cy - r * 1.3), f(cx + r * 1.6), f(cy), f(cx), f(cy + r))
        return '<path d="%s" fill="%s" %s/>\n' % (d, c, st(c, 3)) + \
            '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="0.7"/>\n' % (f(cx - r * 0.45), f(cy - r * 0.4), f(r * 0.25))
    if kind == 'square':
        d = rpoly([(cx, cy - r * 1.1), (cx + r * 1.1, cy), (cx, cy + r * 1.1), (cx - r * 1.1, cy)], 3)
        return '<path d="%s" fill="%s" %s/>\n' % (d, c, st(c, 3)) + \
            '<path d="M%s %s L%s %s" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>\n' % (
                f(cx - r * 0.5), f(cy - r * 0.1), f(cx - r * 0.1), f(cy - r * 0.5))
    if kind == 'star':
        return star_path(cx, cy, r * 1.25, c, e, 5, 0.5)
    if kind == 'flower':
        s = ''
        for i in range(5):
            a = math.tau * i / 5 - math.pi / 2
            s += '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>\n' % (f(cx + r * 0.7 * math.cos(a)), f(cy + r * 0.7 * math.sin(a)), f(r * 0.55), c, st(c, 2.5))
        return s + '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>\n' % (f(cx), f(cy), f(r * 0.45), ORANGE, st(ORANGE, 2))
    raise ValueError(kind)

def ring(metal, gc, kind):
    # 340 x 240 drawing units = the picture at 1000 units per world unit. The band is lit in the middle
    # and darker at its ends, where it turns round the finger.
    defs = vgrad('m', light(metal, 0.55), metal)
    defs += ('<linearGradient id="b" x1="0%%" y1="0%%" x2="100%%" y2="0%%"><stop offset="0%%" stop-color="%s"/>'
             '<stop offset="50%%" stop-color="%s"/><stop offset="100%%" stop-color="%s"/></linearGradient>\n'
             % (dark(metal, 0.8), light(metal, 0.45), dark(metal, 0.8)))
    cx, cy = 170, 132
    s = '<path d="M56 %s Q170 %s 284 %s L284 %s Q170 %s 56 %s Z" fill="%s" fill-opacity="0.22"/>\n' % (
        f(cy - 14), f(cy + 2), f(cy - 14), f(cy + 40), f(cy + 56), f(cy + 40), SHADOW)
    s += '<path d="M52 %s Q170 %s 288 %s Q300 %s 288 %s Q170 %s 52 %s Q40 %s 52 %s Z" fill="url(#b)" %s/>\n' % (
        f(cy - 30), f(cy - 14), f(cy - 30), f(cy - 4), f(cy + 22), f(cy + 38), f(cy + 22), f(cy - 4), f(cy - 30), st(metal, 8))
    s += '<path d="M80 %s Q170 %s 260 %s" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="9" stroke-linecap="round"/>\n' % (
        f(cy - 14), f(cy - 1), f(cy - 14))
    s += '<ellipse cx="%s" cy="%s" rx="46" ry="40" fill="url(#m)" %s/>\n' % (f(cx), f(cy - 12), st(metal, 8))
    s += gem(kind, cx, cy - 14, 33, gc).replace('stroke-width="3"', 'stroke-width="6"').replace('stroke-width="2.5"', 'stroke-width="5"')
    return svg(340, 240, s, defs)

def ring_icon(metal, gc, kind):
    # The same ring standing up in the list: a hoop with its gem on top.
    defs = vgrad('m', light(metal, 0.55), metal)
    s = '<ellipse cx="50" cy="62" rx="27" ry="24" fill="none" stroke="%s" stroke-width="13"/>\n' % dark(metal)
    s += '<ellipse cx="50" cy="62" rx="27" ry="24" fill="none" stroke="url(#m)" stroke-width="8"/>\n'
    s += '<path d="M31 52 Q50 42 69 52" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>\n'
    s += gem(kind, 50, 32, 13, gc).replace('stroke-width="3"', 'stroke-width="2.5"')
    return svg(100, 100, s, defs)

# ---------------------------------------------------------------- bracelets (across the wrist)
BR_W, BR_H = 0.96, 0.26
BRASLETS = ['beads', 'bangle', 'pearls', 'charms', 'woven', 'gems']

def braslet(kind, icon=False):
    W, H = 960, 260
    s = ''
    cy = 130
    if kind == 'beads':
        cols = [PINK, ORANGE, MINT, BLUE, PURPLE]
        s += '<path d="M30 %d Q480 %d 930 %d" fill="none" stroke="%s" stroke-width="8"/>\n' % (cy, cy + 40, cy, dark(PINK))
        for i in range(12):
            x = 60 + i * 76; y = cy + 40 * (1 - ((x - 480) / 450) ** 2) * 0.5
            c = cols[i % 5]
            s += '<circle cx="%s" cy="%s" r="36" fill="%s" %s/>\n' % (f(x), f(y), c, st(c, 8))
            s += '<circle cx="%s" cy="%s" r="10" fill="#FFFFFF" fill-opacity="0.7"/>\n' % (f(x - 12), f(y - 12))
    elif kind == 'bangle':
        s += '<rect x="20" y="%d" width="920" height="110" rx="55" fill="%s" %s/>\n' % (cy - 55, GOLD, st(GOLD, 10))
        s += '<rect x="70" y="%d" width="820" height="24" rx="12" fill="#FFFFFF" fill-opacity="0.55"/>\n' % (cy - 36)
        for i in range(5):
            x = 160 + i * 160
            s += '<circle cx="%d" cy="%d" r="22" fill="%s" %s/>\n' % (x, cy + 10, GEMS[i], st(GEMS[i], 6))
    elif kind == 'pearls':
        s += '<path d="M20 %d L940 %d" stroke="#D8CFE0" stroke-width="6"/>\n' % (cy, cy)
        for i in range(15):
            x = 45 + i * 62
            s += '<circle cx="%d" cy="%d" r="30" fill="#FFF8FB" %s/>\n' % (x, cy, st('#E6D6EE', 7))
            s += '<circle cx="%d" cy="%d" r="9" fill="#FFFFFF"/>\n' % (x - 9, cy - 10)
    elif kind == 'charms':
        s += '<rect x="20" y="%d" width="920" height="40" rx="20" fill="%s" %s/>\n' % (cy - 50, SILVER, st(SILVER, 8))
        for i, (x, k, c) in enumerate(((190, 'heart', PINK), (400, 'star', ORANGE), (610, 'flower', PURPLE), (800, 'round', MINT))):
            s += '<path d="M%d %d L%d %d" stroke="%s" stroke-width="8"/>\n' % (x, cy - 30, x, cy + 10, dark(SILVER))
            s += gem(k, x, cy + 50, 34, c).replace('stroke-width="3"', 'stroke-width="7"').replace('stroke-width="2.5"', 'stroke-width="6"')
    elif kind == 'woven':
        s += '<rect x="20" y="%d" width="920" height="120" rx="60" fill="%s" %s/>\n' % (cy - 60, MINT, st(MINT, 10))
        for i in range(14):
            x = 70 + i * 63
            c = PINK if i % 2 else '#FFFFFF'
            s += '<path d="M%d %d L%d %d" stroke="%s" stroke-width="22" stroke-linecap="round"/>\n' % (x - 20, cy - 40, x + 20, cy + 40, c)
    elif kind == 'gems':
        s += '<rect x="20" y="%d" width="920" height="70" rx="35" fill="%s" %s/>\n' % (cy - 35, ROSE, st(ROSE, 9))
        for i in range(7):
            x = 100 + i * 127; c = GEMS[i % 6]
            d = rpoly([(x, cy - 58), (x + 52, cy), (x, cy + 58), (x - 52, cy)], 10)
            s += '<path d="%s" fill="%s" %s/>\n' % (d, c, st(c, 8))
            s += '<path d="M%d %d L%d %d" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="9" stroke-linecap="round"/>\n' % (x - 22, cy - 4, x - 4, cy - 24)
    return svg(W, H, s)

def braslet_icon(kind):
    # In the list the bracelet lies as a closed loop, seen from above, in its own colours.
    s = ''
    cx, cy, R = 50, 52, 31
    def around(n, fn):
        out = ''
        for i in range(n):
            a = math.tau * i / n - math.pi / 2
            out += fn(i, cx + R * math.cos(a), cy + R * math.sin(a) * 0.86)
        return out
    if kind == 'beads':
        cols = [PINK, ORANGE, MINT, BLUE, PURPLE]
        s += around(12, lambda i, x, y: '<circle cx="%s" cy="%s" r="8" fill="%s" %s/>\n' % (f(x), f(y), cols[i % 5], st(cols[i % 5], 2.5)))
    elif kind == 'bangle':
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="15"/>\n' % (cx, cy, R, f(R * 0.86), dark(GOLD))
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="9"/>\n' % (cx, cy, R, f(R * 0.86), GOLD)
        s += around(5, lambda i, x, y: '<circle cx="%s" cy="%s" r="5" fill="%s" %s/>\n' % (f(x), f(y), GEMS[i], st(GEMS[i], 2)))
    elif kind == 'pearls':
        s += around(14, lambda i, x, y: '<circle cx="%s" cy="%s" r="7.5" fill="#FFF8FB" %s/>\n' % (f(x), f(y), st('#E6D6EE', 2.5)))
    elif kind == 'charms':
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="9"/>\n' % (cx, cy, R, f(R * 0.86), dark(SILVER))
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="5"/>\n' % (cx, cy, R, f(R * 0.86), SILVER)
        for (k, c, ang) in (('heart', PINK, 200), ('star', ORANGE, 270), ('flower', PURPLE, 340), ('round', MINT, 60)):
            t = math.radians(ang)
            s += gem(k, cx + R * math.cos(t), cy + R * 0.86 * math.sin(t), 8, c).replace('stroke-width="3"', 'stroke-width="2"')
    elif kind == 'woven':
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="16"/>\n' % (cx, cy, R, f(R * 0.86), dark(MINT))
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="10"/>\n' % (cx, cy, R, f(R * 0.86), MINT)
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="10" stroke-dasharray="6 9"/>\n' % (cx, cy, R, f(R * 0.86), PINK)
    elif kind == 'gems':
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="10"/>\n' % (cx, cy, R, f(R * 0.86), dark(ROSE))
        s += '<ellipse cx="%d" cy="%d" rx="%d" ry="%s" fill="none" stroke="%s" stroke-width="5"/>\n' % (cx, cy, R, f(R * 0.86), ROSE)
        s += around(7, lambda i, x, y: '<path d="%s" fill="%s" %s/>\n' % (rpoly([(x, y - 10), (x + 8, y), (x, y + 10), (x - 8, y)], 2), GEMS[i % 6], st(GEMS[i % 6], 2)))
    return svg(100, 100, s)

# ---------------------------------------------------------------- mats (on the table under the hand)
MAT_W, MAT_H = 2.0, 1.5   # pivot at the bottom centre: its lower edge lies below the screen
MATS = [('#FDE7F0', PINK, 'dots'), ('#E3F6F1', MINT, 'stripes'), ('#F3E4FA', PURPLE, 'hearts'),
        ('#FFF1E3', ORANGE, 'stars'), ('#E4F1FD', BLUE, 'checks'), ('#FFFFFF', '#FF8DB4', 'waves')]

def mat(bg, c, kind, W=2000, H=1500):
    s = '<rect x="40" y="60" width="%d" height="%d" rx="120" fill="%s" fill-opacity="0.18"/>\n' % (W - 80, H - 80, SHADOW)
    s += '<rect x="30" y="30" width="%d" height="%d" rx="120" fill="%s" %s/>\n' % (W - 60, H - 80, bg, st(c, 24))
    s += '<rect x="110" y="110" width="%d" height="%d" rx="80" fill="none" stroke="%s" stroke-width="10" stroke-dasharray="40 30"/>\n' % (W - 220, H - 240, light(c, 0.3))
    x0, y0, x1, y1 = 190, 190, W - 190, H - 270
    if kind == 'dots':
        for j, y in enumerate(range(y0, y1 + 1, 170)):
            for x in range(x0 + (85 if j % 2 else 0), x1 + 1, 170):
                s += '<circle cx="%d" cy="%d" r="34" fill="%s" fill-opacity="0.55"/>\n' % (x, y, c)
    elif kind == 'stripes':
        for x in range(x0, x1 + 1, 140):
            s += '<rect x="%d" y="%d" width="50" height="%d" rx="25" fill="%s" fill-opacity="0.35"/>\n' % (x - 25, y0 - 40, y1 - y0 + 80, c)
    elif kind == 'hearts':
        for j, y in enumerate(range(y0 + 20, y1 + 1, 200)):
            for x in range(x0 + (100 if j % 2 else 0), x1 + 1, 200):
                s += gem('heart', x, y, 40, c).replace('<circle', '<circle fill-opacity="0"', 1).replace('fill="%s"' % c, 'fill="%s" fill-opacity="0.5"' % c, 1)
    elif kind == 'stars':
        for j, y in enumerate(range(y0, y1 + 1, 190)):
            for x in range(x0 + (95 if j % 2 else 0), x1 + 1, 190):
                s += star_path(x, y, 46, light(c, 0.3), light(c, 0.1), 5, 0.5)
    elif kind == 'checks':
        step = 150
        for j, y in enumerate(range(y0 - 40, y1 + 1, step)):
            for i, x in enumerate(range(x0 - 40, x1 + 1, step)):
                if (i + j) % 2 == 0:
                    s += '<rect x="%d" y="%d" width="%d" height="%d" rx="20" fill="%s" fill-opacity="0.3"/>\n' % (x, y, step, step, c)
    elif kind == 'waves':
        for y in range(y0, y1 + 1, 130):
            d = 'M%d %d' % (x0 - 40, y)
            for x in range(x0 - 40, x1 + 40, 160):
                d += ' Q%d %d %d %d Q%d %d %d %d' % (x + 40, y - 40, x + 80, y, x + 120, y + 40, x + 160, y)
            s += '<path d="%s" fill="none" stroke="%s" stroke-opacity="0.55" stroke-width="22" stroke-linecap="round"/>\n' % (d, c)
    return svg(W, H, s)

def mat_icon(bg, c, kind):
    # A small piece of the mat, so its pattern reads at list size.
    text = mat(bg, c, kind, 760, 660)
    inner = text.split('>', 1)[1].rsplit('</svg>', 1)[0]
    return svg(100, 100, '<g transform="translate(6 12) scale(0.1158 0.1158)">' + inner + '</g>\n')

# ---------------------------------------------------------------- tab icons and camera
def icon_rings():
    return ring_icon(GOLD, PINK, 'round')

def icon_braslet():
    return braslet_icon('beads')

def icon_mat():
    return mat_icon('#FFF1E3', PINK, 'dots')

def camera():
    def glyph(d, base):
        s = '<rect x="24" y="36" width="52" height="36" rx="9" fill="#FFFFFF"/>\n'
        s += '<rect x="38" y="29" width="22" height="11" rx="4" fill="#FFFFFF"/>\n'
        s += '<circle cx="50" cy="54" r="12" fill="%s"/>\n' % d
        s += '<circle cx="50" cy="54" r="7" fill="%s"/>\n' % light(base, 0.5)
        s += '<circle cx="68" cy="43" r="3" fill="%s"/>\n' % base
        return s
    return button(BLUE, glyph)

# ---------------------------------------------------------------- write
put(ST, 'list_panel', list_panel(), (1, 1))
manifests[ST]['list_panel']['border'] = [30, 30, 30, 30]
put(ST, 'list_button', list_button(PINK), (0.3, 0.3))
put(ST, 'marker', marker(), (0.36, 0.36))
put(ST, 'tab_open', tab_bg(PINK, 0.4), (0.26, 0.26))
put(ST, 'tab_closed', tab_bg('#F7B8CF', 0.5), (0.26, 0.26))
put(ST, 'tab_rings', icon_rings(), (0.17, 0.17))
put(ST, 'tab_braslet', icon_braslet(), (0.19, 0.19))
put(ST, 'tab_mat', icon_mat(), (0.19, 0.19))
put(ST, 'camera', camera(), (0.25, 0.25))
for _i, (_m, _g, _k) in enumerate(RINGS):
    put(ST, 'ring_%d' % _i, ring(_m, _g, _k), (RING_W, RING_H))
    put(ST, 'ring_%d_icon' % _i, ring_icon(_m, _g, _k), (0.22, 0.22))
for _i, _k in enumerate(BRASLETS):
    put(ST, 'braslet_%d' % _i, braslet(_k), (BR_W, BR_H))
    put(ST, 'braslet_%d_icon' % _i, braslet_icon(_k), (0.24, 0.24))
for _i, (_b, _c, _k) in enumerate(MATS):
    put(ST, 'mat_%d' % _i, mat(_b, _c, _k), (MAT_W, MAT_H), (0.5, 0))
    put(ST, 'mat_%d_icon' % _i, mat_icon(_b, _c, _k), (0.24, 0.24))

# Ring slots: on each finger between its base and its middle joint, turned with the finger; a slot's
# scale fits the ring picture (drawn for a finger 0.215 wide) to that finger. The bracelet lies across
# the wrist just above the cuff. Hand-local units.
def ring_slot(i):
    (bx, by), a, ln, w = FINGERS[i]
    dx, dy = fdir(a)
    d = ln * (0.16 if i == 0 else 0.24)
    return (bx + dx * d, by + dy * d), a, w / 0.215

_slots = ',\n'.join('    {{%sf, %sf}, %sf, %sf}' % (f(p[0]) if '.' in f(p[0]) else f(p[0]) + '.0', f(p[1]) if '.' in f(p[1]) else f(p[1]) + '.0',
                                                 f(a) + ('.0' if '.' not in f(a) else ''), ('%.4f' % s))
                    for p, a, s in (ring_slot(i) for i in range(5)))
BRASLET_POS = (0.0, 0.3)
_layout = '''// Written by tools/artgen/gen.py (styling.py) from the finger table the hand pictures are drawn from.
#pragma once
#include "platform/core/math.h"

namespace scenes {

// A ring slot on the hand: ring centre, rotation (degrees) and scale, in hand-local units.
struct RingPlace {
  eng::Vec2 pos;
  float rotation;
  float scale;
};
inline constexpr RingPlace kRingSlots[5] = {
%s,
};
// The bracelet's centre on the wrist, hand-local units.
inline constexpr eng::Vec2 kBrasletPos = {%sf, %sf};
constexpr int kRings = %d, kBraslets = %d, kMats = %d;

}  // namespace scenes
''' % (_slots, '0.0', f(BRASLET_POS[1]), len(RINGS), len(BRASLETS), len(MATS))
with open(os.path.join(ROOT, '..', '..', 'scenes', 'ring_layout.h'), 'w') as _fh:
    _fh.write(_layout)
