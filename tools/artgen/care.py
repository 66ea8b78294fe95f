# Care tools, their spots on the hand, the progress bar, the nail-clear window and the salon props
# (assets/game/care, assets/game/props). Run from gen.py; drawn at 100 px per world unit unless said.

def o_(c, w=3.5):
    return 'stroke="%s" stroke-width="%s"' % (dark(c), f(w))

def blob_path(cx, cy, rx, ry, n, seed, wob=0.22):
    """A soft irregular splat: n lobes around an ellipse, deterministic by seed."""
    pts, rs = [], []
    for i in range(n):
        a = 2 * math.pi * i / n + seed * 0.7
        k = 1 + wob * math.sin(seed * 3.1 + i * 2.3) + 0.5 * wob * math.cos(seed * 1.7 + i * 4.1)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
        rs.append(min(rx, ry) * 0.5)
    return rpoly(pts, rs)

def hl(cx, cy, rx, ry, op=0.5):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" fill-opacity="%s"/>\n' % (f(cx), f(cy), f(rx), f(ry), f(op))

def care_put(name, body, world, pivot=(0.5, 0.5), defs='', folder='care', ppu=100):
    w, h = world
    put(folder, name, svg(round(w * 100), round(h * 100), body, defs), world, pivot, ppu)

# ---------------------------------------------------------------- tools
# Cleaner: an upside-down foam bottle, nozzle at the bottom (its working end), a window for the liquid.
def cleaner():
    B = '#7FC8F8'
    s = '<path d="M12 8 Q15 0 18 8 L18 8 Z" fill="#FFFFFF"/>\n'
    # nozzle (bottom)
    s += '<path d="%s" fill="url(#noz)" %s/>\n' % (rpoly([(10, 50), (20, 50), (18, 41), (12, 41)], [2, 2, 2, 2]), o_('#FF5C93', 2.5))
    s += '<rect x="7" y="36" width="16" height="7" rx="3" fill="#FF5C93" %s/>\n' % o_('#FF5C93', 2.5)
    # body
    s += '<rect x="2.5" y="2.5" width="25" height="35" rx="9" fill="url(#body)" %s/>\n' % o_(B)
    # label band and the liquid window (the liquid is drawn by the game)
    s += '<rect x="4" y="8" width="22" height="5" rx="2.5" fill="#FFFFFF" fill-opacity="0.7"/>\n'
    s += '<rect x="8" y="7" width="14" height="23.5" rx="5" fill="#EAF6FF" stroke="#5A9FD0" stroke-width="1.5"/>\n'
    s += hl(8.5, 20, 2, 8, 0.45)
    return s
care_put('cleaner', cleaner(), (0.3, 0.5), (0.5, 0),
         vgrad('body', '#CDEBFF', '#7FC8F8', '0%', '0%', '100%', '0%') + vgrad('noz', '#FF8DB4', '#FF5C93'))
# Liquid in the window: nine-sliced, bottom pivot, 200 px per unit.
put('care', 'cleaner_liquid', svg(10, 18,
    '<rect x="0.5" y="0.5" width="9" height="17" rx="3.5" fill="url(#liq)"/>\n'
    '<rect x="2" y="2" width="2" height="10" rx="1" fill="#FFFFFF" fill-opacity="0.6"/>\n',
    vgrad('liq', '#6FD3FF', '#3F8CFF')), (0.05, 0.09), (0.5, 0), ppu=200)
manifests['care']['cleaner_liquid']['border'] = [4, 5, 4, 5]

def sponge():
    Y = '#FFD25A'
    s = '<path d="%s" fill="url(#sp)" %s/>\n' % (rpoly([(4, 6), (34, 3), (35, 24), (3, 25)], 8), o_(Y))
    s += '<path d="%s" fill="#FF8DB4" %s/>\n' % (rpoly([(3.5, 18), (35, 17), (35, 24.5), (3, 25)], [2, 2, 7, 7]), o_('#FF8DB4', 2.5))
    for (x, y, r) in [(10, 10, 2.2), (17, 8, 1.5), (25, 11, 2.4), (30, 7, 1.3), (14, 14, 1.4), (21, 14, 1.8), (8, 15, 1.2)]:
        s += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(x), f(y), f(r), dark(Y, 0.85))
    s += hl(13, 6, 6, 1.6, 0.5)
    return s
care_put('sponge', sponge(), (0.38, 0.28), (0.5, 0.5), vgrad('sp', '#FFE9A3', '#FFC93A'))

def tissue(x, y, w, h):
    s = '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" fill="#FFFFFF" %s/>\n' % (
        f(x), f(y + h), f(x + w * 0.1), f(y), f(x + w * 0.45), f(y + h * 0.2), f(x + w * 0.75), f(y - h * 0.2),
        f(x + w), f(y + h * 0.4), f(x + w * 0.6), f(y + h * 0.8), f(x + w * 0.55), f(y + h), o_('#D9B8EE', 2.2))
    return s

def napkin_box():
    L = '#D9B8EE'
    s = tissue(12, 2, 20, 14)
    s += '<rect x="2.5" y="12" width="39" height="20" rx="6" fill="url(#box)" %s/>\n' % o_('#B98AE0')
    s += '<rect x="12" y="12" width="20" height="5" rx="2.5" fill="#8F63C2"/>\n'
    for x in (9, 22, 35):
        s += '<circle cx="%s" cy="25" r="2.6" fill="#FFFFFF" fill-opacity="0.75"/>\n' % x
    s += hl(10, 19, 5, 1.5, 0.5)
    return s
care_put('napkin_box', napkin_box(), (0.44, 0.34), (0.5, 0.5), vgrad('box', '#E8D3F7', '#D9B8EE'))

def napkin():
    s = '<path d="%s" fill="url(#nap)" %s/>\n' % (rpoly([(3, 6), (22, 2.5), (25, 20), (6, 23.5)], 5), o_('#C9B5E0', 2.5))
    s += '<path d="M6 9 Q14 13 22 7" fill="none" stroke="#D9CBEA" stroke-width="1.6"/>\n'
    s += '<path d="M8 17 Q15 20 23 15" fill="none" stroke="#D9CBEA" stroke-width="1.6"/>\n'
    s += '<circle cx="19" cy="18" r="2" fill="#FFB3CF"/>\n'
    return s
care_put('napkin', napkin(), (0.28, 0.26), (0.5, 0.5), vgrad('nap', '#FFFFFF', '#F1E8FA'))

def gel_tube(squeeze):
    P = '#FF5C93'
    pinch = 3 if squeeze else 0
    s = '<rect x="8" y="1" width="4" height="6" rx="1.5" fill="#FFFFFF" %s/>\n' % o_('#C9B5E0', 1.6)
    s += '<rect x="5.5" y="6" width="9" height="5" rx="2" fill="#9B5CF0" %s/>\n' % o_('#9B5CF0', 1.8)
    s += '<path d="M3.5 11 L16.5 11 Q%s 28 18 45 L2 45 Q%s 28 3.5 11 Z" fill="url(#tube)" %s/>\n' % (
        f(16.5 - pinch * 2), f(3.5 + pinch * 2), o_(P, 2.2))
    s += '<rect x="1.5" y="43.5" width="17" height="5" rx="1.5" fill="#FF8DB4" %s/>\n' % o_(P, 1.8)
    s += '<path d="M6.5 21 L13.5 21 M6.5 25 L13.5 25" stroke="#FFFFFF" stroke-width="2" stroke-linecap="round"/>\n'
    s += '<circle cx="10" cy="33" r="3.2" fill="#FFFFFF" fill-opacity="0.85"/>\n'
    s += hl(6.5, 18, 1.3, 6, 0.55)
    return s
for sq in (False, True):
    care_put('gel_tube_squeeze' if sq else 'gel_tube', gel_tube(sq), (0.2, 0.5), (0.5, 1),
             vgrad('tube', '#FFD6E5', '#FF8DB4', '0%', '0%', '100%', '0%'))

def forceps_arm():
    S = '#A9B6D6'
    # hinge at the top right corner, tip at the bottom right; the arm bows outwards to the left
    s = '<path d="M6.5 0.5 Q0.5 20 5 42.5 L6.5 43.5 Q3.5 20 7 1 Z" fill="url(#steel)" %s stroke-linejoin="round"/>\n' % o_(S, 2)
    s += '<path d="M5.5 12 Q3.8 20 4.6 27" fill="none" stroke="#FFFFFF" stroke-width="1.2" stroke-opacity="0.8"/>\n'
    s += '<rect x="2.2" y="14" width="2.6" height="9" rx="1.3" fill="#FF5C93"/>\n'
    return s
care_put('forceps_arm', forceps_arm(), (0.07, 0.44), (0.93, 1), vgrad('steel', '#E9EEF8', '#B8C4E0', '0%', '0%', '100%', '0%'))
care_put('forceps_hinge', '<circle cx="4" cy="4" r="3" fill="#FF5C93" %s/>\n' % o_('#FF5C93', 1.6) + hl(3, 3, 1, 0.8, 0.7),
         (0.08, 0.08))

# ---------------------------------------------------------------- spots
DIRT = [('#8A5A3C', '#6E4630'), ('#7A9A48', '#5E7B34'), ('#55515F', '#3E3B47'), ('#EDE7F3', '#C8BFD3')]
PAINT = ['#3F8CFF', '#FFB21E', '#21C4A8', '#FFE066']
OLD_GEL = ['#9B5CF0', '#E8465A', '#3F8CFF', '#FF5C93']

def splat(c, c2, seed, w=24, h=22, speck=True):
    s = '<path d="%s" fill="%s" fill-opacity="0.92"/>\n' % (blob_path(w / 2, h / 2, w * 0.36, h * 0.33, 9, seed), c)
    s += '<path d="%s" fill="%s" fill-opacity="0.55"/>\n' % (blob_path(w * 0.45, h * 0.55, w * 0.16, h * 0.14, 7, seed + 2), c2)
    if speck:
        for i in range(4):
            a = seed + i * 1.6
            s += '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.85"/>\n' % (
                f(w / 2 + math.cos(a) * w * 0.44), f(h / 2 + math.sin(a) * h * 0.42), f(1.1 + (i % 2)), c)
    return s

for c in range(4):
    care_put('dirt_%d' % c, splat(DIRT[c][0], DIRT[c][1], 1.3 + c), (0.24, 0.22))
    pc = PAINT[c]
    care_put('paint_%d' % c, splat(pc, dark(pc, 0.8), 4.1 + c) + hl(9, 8, 3, 1.5, 0.45), (0.24, 0.22))

care_put('cleaner_blob', '<path d="%s" fill="url(#cb)" fill-opacity="0.88" stroke="#7FC8F8" stroke-width="1.5"/>\n' % (
    blob_path(12, 11, 10, 9, 8, 0.4, 0.12)) + hl(8.5, 7, 3.5, 2, 0.7),
    (0.24, 0.22), defs='<radialGradient id="cb" cx="45%" cy="40%" r="60%"><stop offset="0%" stop-color="#F2FBFF"/>'
    '<stop offset="100%" stop-color="#A9DDFB"/></radialGradient>\n')

def foam():
    s = ''
    for (x, y, r) in [(8, 12, 5.5), (15, 9, 6), (20, 14, 5), (12, 17, 4.5), (5, 17, 3.2), (21, 7, 3), (17, 19, 3.5)]:
        s += '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="0.95" stroke="#BFD9F8" stroke-width="1.2"/>\n' % (f(x), f(y), f(r))
        s += hl(x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.2, 0.9)
    return s
care_put('foam', foam(), (0.26, 0.24))

def nail_patch(c, seed):
    # chipped old polish on a nail (nail-sized at scale 1: the game scales it with the nail)
    s = '<path d="M4 38 L4 15 Q4 2 18 2 Q32 2 32 15 L32 38 Z" fill="%s" fill-opacity="0.9"/>\n' % c
    for i in range(3):
        a = seed + i * 2.1
        s += '<path d="%s" fill="#FFE9F0" fill-opacity="0.9"/>\n' % blob_path(
            18 + math.cos(a) * 9, 22 + math.sin(a) * 10, 4, 3.2, 6, a, 0.3)
    s += '<path d="M8 10 Q10 5 15 4.5" fill="none" stroke="#FFFFFF" stroke-width="2.2" stroke-opacity="0.7" stroke-linecap="round"/>\n'
    return s
for c in range(4):
    care_put('old_gel_%d' % c, nail_patch(OLD_GEL[c], 0.7 + c), (0.36, 0.4), (0.5, 0.5))

care_put('gel_blob', '<path d="%s" fill="url(#gb)" fill-opacity="0.85" stroke="#FF8DB4" stroke-width="1.5"/>\n' % (
    blob_path(18, 20, 15, 17, 9, 2.2, 0.1)) + hl(12, 12, 4, 2.5, 0.75),
    (0.36, 0.4), defs='<radialGradient id="gb" cx="45%" cy="40%" r="60%"><stop offset="0%" stop-color="#FFF3F8"/>'
    '<stop offset="100%" stop-color="#FFB3CF"/></radialGradient>\n')

care_put('hangnail', '<g transform="scale(1.4)"><path d="M2 6.5 Q5 1 11 1.5 Q7 3.5 6 7.5 Z" fill="#F2A7A0" stroke="#C26F68" stroke-width="1.2" stroke-linejoin="round"/>\n'
         '<circle cx="3.5" cy="6.2" r="1.3" fill="#E8465A" fill-opacity="0.7"/></g>\n', (0.17, 0.13))
care_put('splinter', '<path d="M1.5 3 L15 1.5 L16.5 2.6 L2 5 Z" fill="#F0C58A" stroke="#8A5A30" stroke-width="1.1" stroke-linejoin="round"/>\n'
         '<path d="M4 3.3 L13 2.2" stroke="#FFE3B8" stroke-width="0.8"/>\n', (0.18, 0.065))

care_put('bubble', '<circle cx="4" cy="4" r="3.3" fill="#FFFFFF" fill-opacity="0.35" stroke="#FFFFFF" stroke-width="0.9"/>\n' + hl(2.8, 2.6, 1, 0.7, 0.95), (0.08, 0.08))
care_put('drop', '<path d="M3 0.5 Q5.5 4 5.5 5.5 A2.5 2.5 0 0 1 0.5 5.5 Q0.5 4 3 0.5 Z" fill="#FFFFFF"/>\n', (0.06, 0.08))

# Progress bar: a frame whose inside is 1 unit wide (the fill is drawn 0..1 units from its left end).
care_put('progress_frame', '<rect x="1.5" y="1.5" width="107" height="19" rx="9.5" fill="#FFFFFF" %s/>\n' % o_('#D9B8EE', 3)
         + '<rect x="5" y="5" width="100" height="12" rx="6" fill="#F3E4FA"/>\n', (1.1, 0.22))
put('care', 'progress_fill', svg(24, 12, '<rect x="0" y="0" width="24" height="12" rx="6" fill="url(#pf)"/>\n'
    '<rect x="4" y="2" width="16" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.55"/>\n',
    vgrad('pf', '#7BE3CF', '#21C4A8')), (0.24, 0.12), (0, 0.5))
manifests['care']['progress_fill']['border'] = [6, 6, 6, 6]

# ---------------------------------------------------------------- the nail table and the towel
def table_top():
    W, H = 480, 164
    s = '<rect x="0" y="0" width="%d" height="%d" fill="url(#tt)"/>\n' % (W, H)
    s += '<rect x="0" y="0" width="%d" height="7" fill="#F7B8CF"/>\n' % W
    s += '<rect x="0" y="6" width="%d" height="2.5" fill="%s"/>\n' % (W, dark('#F7B8CF', 0.8))
    s += '<path d="M0 12 L%d 12" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="2"/>\n' % W
    # soft polka dots on the surface
    for j in range(5):
        for i in range(0, 26):
            x = i * 19 + (9 if j % 2 else 0)
            y = 30 + j * 30
            s += '<circle cx="%d" cy="%d" r="2.4" fill="#FFFFFF" fill-opacity="0.45"/>\n' % (x, y)
    return s
care_put('table', table_top(), (4.8, 1.64), (0.5, 1), vgrad('tt', '#FFE7EF', '#FAD0DF'))

def towel():
    W, H = 190, 110
    M = '#A8E0D1'
    s = '<path d="%s" fill="url(#tw)" %s/>\n' % (rpoly([(4, 4), (W - 4, 4), (W - 2, H), (2, H)], [14, 14, 2, 2]), o_(M))
    for y in (16, 24):
        s += '<path d="M10 %d L%d %d" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.75" stroke-dasharray="7 5"/>\n' % (y, W - 10, y)
    return s
care_put('towel', towel(), (1.9, 1.1), (0.5, 0), vgrad('tw', '#E3F6F1', '#C4EBE0'))

# ---------------------------------------------------------------- nail-clear window
def window_panel():
    W, H = 130, 100
    L = '#D9B8EE'
    s = '<rect x="3" y="5" width="%d" height="%d" rx="22" fill="%s" fill-opacity="0.35"/>\n' % (W - 6, H - 6, dark(L, 0.7))
    s += '<rect x="2" y="2" width="%d" height="%d" rx="22" fill="url(#wp)" %s/>\n' % (W - 4, H - 8, o_(L))
    s += '<rect x="14" y="12" width="%d" height="%d" rx="16" fill="#FFFFFF" fill-opacity="0.8"/>\n' % (W - 28, H - 44)
    for x, c in ((20, '#FF5C93'), (110, '#21C4A8')):
        s += '<path d="%s" fill="%s" fill-opacity="0.8"/>\n' % (rpoly([(x, 14), (x + 3, 20), (x + 9, 20), (x + 4, 24), (x + 6, 30), (x, 26), (x - 6, 30), (x - 4, 24), (x - 9, 20), (x - 3, 20)], 1.2), c)
    return s
care_put('window_panel', window_panel(), (1.3, 1.0), defs=vgrad('wp', '#FFFFFF', '#F3E4FA'))

def window_nail():
    s = '<rect x="2" y="20" width="28" height="26" rx="6" fill="#FFE0C9" %s/>\n' % o_('#FFE0C9', 2.5)
    s += '<path d="M6 30 L6 12 Q6 2 16 2 Q26 2 26 12 L26 30 Q16 34 6 30 Z" fill="url(#wn)" %s/>\n' % o_('#FF5C93', 2.5)
    for (x, y) in ((12, 12), (20, 18), (13, 23)):
        s += '<circle cx="%d" cy="%d" r="2.2" fill="#FFFFFF" fill-opacity="0.9"/>\n' % (x, y)
    s += '<path d="M10 8 Q12 5 16 4.5" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-opacity="0.8" stroke-linecap="round"/>\n'
    return s
care_put('window_nail', window_nail(), (0.32, 0.48), (0.5, 0.5), vgrad('wn', '#FF8DB4', '#FF5C93'))
care_put('window_pad', '<circle cx="11" cy="11" r="9.5" fill="url(#pad)" %s/>\n' % o_('#D9B8EE', 2)
         + '<circle cx="11" cy="11" r="5.5" fill="none" stroke="#E8DDF3" stroke-width="1.4"/>\n' + hl(8, 7, 3, 1.8, 0.8),
         (0.22, 0.22), defs='<radialGradient id="pad" cx="45%" cy="40%" r="60%"><stop offset="0%" stop-color="#FFFFFF"/>'
         '<stop offset="100%" stop-color="#F1E8FA"/></radialGradient>\n')

def round_button(base, glyph):
    s = '<circle cx="13" cy="14" r="11.5" fill="%s" fill-opacity="0.35"/>\n' % dark(base, 0.6)
    s += '<circle cx="13" cy="12.5" r="11.5" fill="url(#rb)" %s/>\n' % o_(base, 2.5)
    s += hl(9.5, 7.5, 5, 2.5, 0.45) + glyph
    return s
care_put('window_yes', round_button('#21C4A8', '<path d="M7.5 12.5 L11.5 16.5 L18.5 8.5" fill="none" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>\n'),
         (0.26, 0.26), defs=vgrad('rb', '#6FE0CB', '#21C4A8'))
care_put('window_no', round_button('#FF5C93', '<path d="M8.5 8 L17.5 17 M17.5 8 L8.5 17" fill="none" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round"/>\n'),
         (0.26, 0.26), defs=vgrad('rb', '#FF9CBF', '#FF5C93'))

# ---------------------------------------------------------------- salon props
BOTTLES = ['#FF5C93', '#9B5CF0', '#21C4A8', '#FFB21E', '#3F8CFF']
def lack_bottle(c):
    s = '<rect x="3.5" y="1" width="3" height="9" rx="1.2" fill="#5A3D6B"/>\n'
    s += '<rect x="2.5" y="8" width="5" height="3" rx="1" fill="#7B5A8E"/>\n'
    s += '<path d="%s" fill="%s" %s/>\n' % (rpoly([(1.5, 11), (8.5, 11), (9.3, 23), (0.7, 23)], [2, 2, 3, 3]), c, o_(c, 1.6))
    s += hl(3.4, 16, 0.9, 3.5, 0.55)
    return s
for i, c in enumerate(BOTTLES):
    care_put('bottle_%d' % i, lack_bottle(c), (0.1, 0.24), (0.5, 0), folder='props')
care_put('lack_stand', '<rect x="1.5" y="1.5" width="63" height="5" rx="2.5" fill="url(#ls)" %s/>\n' % o_('#F7B8CF', 2),
         (0.66, 0.08), defs=vgrad('ls', '#FFFFFF', '#F7B8CF'), folder='props')

def lamp():
    L = '#D9B8EE'
    s = '<path d="M4 28 Q4 4 25 4 Q46 4 46 28 Z" fill="url(#ld)" %s/>\n' % o_(L)
    s += '<path d="M10 28 Q11 12 25 11 Q39 12 40 28 Z" fill="#6B4E86"/>\n'
    s += '<rect x="1.5" y="26" width="47" height="3.5" rx="1.7" fill="%s" %s/>\n' % (L, o_(L, 2))
    s += hl(15, 9, 6, 2, 0.55)
    s += '<circle cx="41" cy="15" r="2" fill="#FF5C93"/>\n'
    return s
care_put('lamp', lamp(), (0.5, 0.3), (0.5, 0), defs=vgrad('ld', '#F8EFFF', '#D9B8EE'), folder='props')
def lamp_light(on):
    s = ''
    if on:
        s += '<ellipse cx="18" cy="5" rx="17" ry="4.5" fill="#C9A7FF" fill-opacity="0.6"/>\n'
    for i in range(6):
        x = 6 + i * 4.8
        s += '<circle cx="%s" cy="3.5" r="1.5" fill="%s"/>\n' % (f(x), '#F4E9FF' if on else '#8B73A6')
    return s
for on in (False, True):
    care_put('lamp_light_on' if on else 'lamp_light_off', lamp_light(on), (0.36, 0.1), folder='props')

def fan_body():
    M = '#A8E0D1'
    s = '<rect x="13" y="4" width="4" height="20" rx="2" fill="url(#pole)" %s/>\n' % o_(M, 2)
    s += '<path d="%s" fill="url(#fb)" %s/>\n' % (rpoly([(4, 29), (26, 29), (23, 20), (7, 20)], [3, 3, 4, 4]), o_(M))
    s += '<circle cx="20" cy="24.5" r="1.8" fill="#FF5C93"/>\n'
    s += hl(10, 22.5, 3, 1, 0.6)
    return s
care_put('fan_body', fan_body(), (0.3, 0.3), (0.5, 0), defs=vgrad('fb', '#E3F6F1', '#A8E0D1') + vgrad('pole', '#E3F6F1', '#A8E0D1', '0%', '0%', '100%', '0%'), folder='props')
def fan_head():
    M = '#21C4A8'
    s = '<circle cx="18" cy="18" r="16" fill="#E3F6F1" fill-opacity="0.8" %s/>\n' % o_(M, 2.5)
    for a in range(0, 180, 30):
        t = math.radians(a)
        s += '<path d="M%s %s L%s %s" stroke="%s" stroke-width="0.8" stroke-opacity="0.55"/>\n' % (
            f(18 + 15 * math.cos(t)), f(18 + 15 * math.sin(t)), f(18 - 15 * math.cos(t)), f(18 - 15 * math.sin(t)), dark(M))
    return s
care_put('fan_head', fan_head(), (0.36, 0.36), folder='props')
def fan_blades():
    s = ''
    for k in range(3):
        a = math.radians(k * 120)
        ca, sa = math.cos(a), math.sin(a)
        pts = [(0, -2), (13, -6), (14, 2), (0, 3)]
        P = ['%s %s' % (f(15 + x * ca - y * sa), f(15 + x * sa + y * ca)) for x, y in pts]
        s += '<path d="M%s Q%s %s Q%s %s Z" fill="url(#bl)" stroke="#E88A00" stroke-width="1.2"/>\n' % (P[0], P[1], P[2], P[3], P[0])
    return s
care_put('fan_blades', fan_blades(), (0.3, 0.3), defs=vgrad('bl', '#FFE08A', '#FFB21E'), folder='props')
care_put('fan_cap', '<circle cx="3.5" cy="3.5" r="3" fill="#FF5C93" %s/>\n' % o_('#FF5C93', 1.2) + hl(2.6, 2.6, 1, 0.7, 0.7), (0.07, 0.07), folder='props')

# The wall behind the nail table: the salon's stripes with bunting, wide enough for 21:9.
def care_wall():
    Wd, Hd = 480, 50
    s = '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>\n' % (Wd, Hd, WALL)
    for x in range(0, Wd, 24):
        s += '<rect x="%d" y="0" width="12" height="%d" fill="%s"/>\n' % (x, Hd, STRIPE)
    cols = [PINKF, LILAC, MINTF, PEACH, '#BFD9F8']
    s += '<path d="M-5 3 Q120 16 240 3 Q360 16 485 3" fill="none" stroke="%s" stroke-width="2"/>\n' % dark(LILAC)
    i = 0
    for x in range(8, Wd, 22):
        u = (x % 240) / 240.0
        y = 3 + 2 * u * (1 - u) * 13
        c = cols[i % len(cols)]; i += 1
        s += '<path d="%s" fill="%s" %s stroke-linejoin="round"/>\n' % (rpoly([(x - 7, y), (x + 7, y), (x, y + 12)], [2, 2, 3]), c, o_(c, 2))
    return s
care_put('wall', care_wall(), (4.8, 0.5), (0.5, 1))
