# Client hands, the enlarged finger and the nail shapes (assets/game/hand, assets/game/nails), and the nail
# places of scenes/hand_layout.cpp, all from the one finger table below, so pictures and numbers agree.
# Run from gen.py after clients.py and start.py (it uses their tables).

# Hand picture: 1.7 x 1.6 units, pivot at the bottom of the wrist; units with y up from the pivot.
HAND_W, HAND_H = 1.7, 1.6
# Fingers 0 thumb .. 4 little: base (x, y), angle (degrees, counter-clockwise from up), length to the
# tip, width.
FINGERS = [
    ((-0.36, 0.48), 38, 0.46, 0.25),
    ((-0.255, 0.86), 9, 0.62, 0.215),
    ((-0.035, 0.90), 1, 0.655, 0.225),
    ((0.18, 0.87), -7, 0.60, 0.215),
    ((0.37, 0.78), -17, 0.48, 0.19),
]
NAIL_PX_W = 288
NAIL_PPU = 640
NAIL_W_UNITS = NAIL_PX_W / NAIL_PPU    # a nail picture's width at scale 1
NAIL_OF_FINGER = 0.70                  # nail width over finger width
CUTICLE_BACK = 0.82                    # cuticle distance below the tip, in finger widths

# Enlarged finger: 0.9 x 2.2 units, pivot at the bottom centre.
BIG_W, BIG_H = 0.9, 2.2
BIG_FW, BIG_TIP = 0.80, 2.15
BIG_NAIL_W = 0.58

# Nail shapes: name, picture height in px (640 px per unit).
SHAPES = [('round', 340), ('square', 330), ('squoval', 330), ('oval', 370), ('almond', 400),
          ('stiletto', 460), ('coffin', 430), ('short_round', 300), ('long_square', 440)]
NAIL_TOP_ON_SCREEN = 0.80   # the enlarged nail's tip at rest, world y
NAIL_MAX_LEN = 0.76         # longer nails shrink the finger so the nail stays this tall on screen
FINGER_STAND_Y = -1.0       # the hand layer's bottom: where the finger stands (hand-local y -1)

def fdir(a):
    t = math.radians(a)
    return (-math.sin(t), math.cos(t))

def nail_place(i):
    (bx, by), a, ln, w = FINGERS[i]
    dx, dy = fdir(a)
    dcut = ln - CUTICLE_BACK * w
    return (bx + dx * dcut, by + dy * dcut), a, NAIL_OF_FINGER * w / NAIL_W_UNITS

def finger_nail_place():
    return (0.0, BIG_TIP - CUTICLE_BACK * BIG_FW), 0.0, BIG_NAIL_W / NAIL_W_UNITS

# ---------------------------------------------------------------- paths in 1000 units per world unit
def hx(x): return (x + HAND_W / 2) * 1000
def hy(y, H=HAND_H): return (H - y) * 1000

def capsule(b, a, ln, w, back=0.22, H=HAND_H, X=hx):
    """Closed path of a finger from `back` below its base to its round tip."""
    dx, dy = fdir(a); nx, ny = dy, -dx
    r = w / 2
    tip = (b[0] + dx * (ln - r), b[1] + dy * (ln - r))
    bot = (b[0] - dx * back, b[1] - dy * back)
    k = 0.5523 * r
    P = lambda x, y: '%s %s' % (f(X(x)), f(hy(y, H)))
    p1 = (bot[0] + nx * r, bot[1] + ny * r); p2 = (tip[0] + nx * r, tip[1] + ny * r)
    top = (tip[0] + dx * r, tip[1] + dy * r)
    p3 = (tip[0] - nx * r, tip[1] - ny * r); p4 = (bot[0] - nx * r, bot[1] - ny * r)
    d = 'M' + P(*p1) + ' L' + P(*p2)
    d += ' C' + P(p2[0] + dx * k, p2[1] + dy * k) + ' ' + P(top[0] + nx * k, top[1] + ny * k) + ' ' + P(*top)
    d += ' C' + P(top[0] - nx * k, top[1] - ny * k) + ' ' + P(p3[0] + dx * k, p3[1] + dy * k) + ' ' + P(*p3)
    d += ' L' + P(*p4) + ' Z'
    return d

def palm_path():
    pts = [(-0.31, 0.10), (0.31, 0.10), (0.43, 0.52), (0.45, 0.80), (0.30, 0.92), (-0.05, 0.96), (-0.33, 0.90),
           (-0.43, 0.70), (-0.42, 0.42)]
    return rpoly([(hx(x), hy(y)) for x, y in pts], [60, 60, 120, 110, 90, 110, 100, 120, 80])

def cuff(k):
    c, t = k['cloth'], k['trim']
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="70" fill="url(#cuff)" %s/>\n' % (
        f(hx(-0.42)), f(hy(0.26)), f(840), f(280), st(c, 34))
    s += '<path d="M%s %s L%s %s" stroke="%s" stroke-width="34" stroke-linecap="round"/>\n' % (
        f(hx(-0.36)), f(hy(0.07)), f(hx(0.36)), f(hy(0.07)), t)
    s += shine(hx(-0.2), hy(0.2), 120, 22, 0.45)
    return s

def hand_svg(k):
    s = k['skin']; line = shade(s, 0.65, 0.7)
    fingers = [capsule(*FINGERS[i]) for i in range(1, 5)]
    thumb = capsule(*FINGERS[0], back=0.18)
    body = palm_path() + ' ' + thumb
    b = path(body, line, 'stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (line, f(68)))
    for i in (4, 3, 1, 2):
        b += path(fingers[i - 1], 'url(#skin)', st(s, 34))
    b += path(body, 'url(#skin)')
    # knuckle creases and the skin fold under each nail
    for i in range(5):
        (bx, by), a, ln, w = FINGERS[i]
        dx, dy = fdir(a); nx, ny = dy, -dx
        for frac, op in ((0.42, 0.45),) if i else ((0.3, 0.4),):
            cx, cy = bx + dx * ln * frac, by + dy * ln * frac
            r = w * 0.28
            b += path('M%s %s Q%s %s %s %s' % (f(hx(cx - nx * r)), f(hy(cy - ny * r)), f(hx(cx - dx * 0.02)), f(hy(cy - dy * 0.02)),
                                               f(hx(cx + nx * r)), f(hy(cy + ny * r))), 'none',
                      'stroke="%s" stroke-width="16" stroke-linecap="round" stroke-opacity="%s"' % (line, f(op)))
        (px, py), _, sc = nail_place(i)
        r = NAIL_OF_FINGER * w * 0.5
        b += path('M%s %s Q%s %s %s %s' % (f(hx(px - nx * r)), f(hy(py - ny * r)), f(hx(px - dx * 0.03)), f(hy(py - dy * 0.03)),
                                           f(hx(px + nx * r)), f(hy(py + ny * r))), 'none',
                  'stroke="%s" stroke-width="14" stroke-linecap="round" stroke-opacity="0.35"' % line)
        tx, ty = bx + dx * (ln - w * 0.3) - nx * w * 0.22, by + dy * (ln - w * 0.3) - ny * w * 0.22
        b += shine(hx(tx), hy(ty), 22, 12, 0.35, -a)
    # knuckle dimples along the back of the hand
    for x, y in ((-0.22, 0.78), (-0.02, 0.82), (0.19, 0.79)):
        b += path('M%s %s Q%s %s %s %s' % (f(hx(x - 0.04)), f(hy(y)), f(hx(x)), f(hy(y + 0.02)), f(hx(x + 0.04)), f(hy(y))), 'none',
                  'stroke="%s" stroke-width="14" stroke-linecap="round" stroke-opacity="0.3"' % line)
    b += shine(hx(-0.15), hy(0.6), 110, 45, 0.18, -10)
    b += cuff(k)
    defs = vgrad('skin', light(s, 0.1), s) + vgrad('cuff', light(k['cloth'], 0.3), k['cloth'])
    return svg(HAND_W * 1000, HAND_H * 1000, b, defs)

def shadow_svg(body, w, h):
    col = '#5A3D6B'
    b = path(body, col, 'fill-opacity="0.06" stroke="%s" stroke-opacity="0.06" stroke-width="90" stroke-linejoin="round"' % col)
    b += path(body, col, 'fill-opacity="0.08" stroke="%s" stroke-opacity="0.08" stroke-width="40" stroke-linejoin="round"' % col)
    b += path(body, col, 'fill-opacity="0.12"')
    return svg(w * 1000, h * 1000, b)

def hand_silhouette():
    cuffp = rpoly([(hx(-0.42), hy(0.26)), (hx(0.42), hy(0.26)), (hx(0.42), hy(0.02)), (hx(-0.42), hy(0.02))], 60)
    return ' '.join([palm_path(), capsule(*FINGERS[0], back=0.18)] + [capsule(*FINGERS[i]) for i in range(1, 5)] + [cuffp])

def bx_(x): return (x + BIG_W / 2) * 1000

def big_finger_path():
    return capsule((0, -0.3), 0, BIG_TIP + 0.3, BIG_FW, back=0, H=BIG_H, X=bx_)

def finger_svg(k):
    s = k['skin']; line = shade(s, 0.65, 0.7)
    B = lambda y: hy(y, BIG_H)
    b = path(big_finger_path(), 'url(#skin)', st(s, 36))
    for y, w in ((0.45, 0.22), (0.95, 0.26)):
        b += path('M%s %s Q%s %s %s %s' % (f(bx_(-w)), f(B(y)), f(bx_(0)), f(B(y - 0.05)), f(bx_(w)), f(B(y))), 'none',
                  'stroke="%s" stroke-width="20" stroke-linecap="round" stroke-opacity="0.4"' % line)
    (px, py), _, _ = finger_nail_place()
    r = BIG_NAIL_W / 2 + 0.02
    b += path('M%s %s Q%s %s %s %s' % (f(bx_(-r)), f(B(py + 0.06)), f(bx_(0)), f(B(py - 0.1)), f(bx_(r)), f(B(py + 0.06))), 'none',
              'stroke="%s" stroke-width="22" stroke-linecap="round" stroke-opacity="0.35"' % line)
    b += shine(bx_(-0.24), B(1.3), 50, 260, 0.22)
    defs = vgrad('skin', shade(s, 0.94), light(s, 0.12), '0%', '0%', '100%', '0%')
    return svg(BIG_W * 1000, BIG_H * 1000, b, defs)

# ---------------------------------------------------------------- nail shapes, 640 px per unit
def nail_path(shape, H, m=10):
    W = NAIL_PX_W; x0, x1, c = m, W - m, W / 2; w = x1 - x0; t = m
    P = lambda *v: ' '.join(f(a) for a in v)
    bottom = 'M%s C%s %s %s' % (P(x0, H - 95), P(x0, H - 25), P(58, H - m), P(c, H - m))
    bottom += ' C%s %s %s' % (P(W - 58, H - m), P(x1, H - 25), P(x1, H - 95))
    if shape in ('round', 'short_round'):
        r = w / 2; k = 0.5523 * r
        top = ' L%s C%s %s %s C%s %s %s' % (P(x1, t + r), P(x1, t + r - k), P(c + k, t), P(c, t), P(c - k, t), P(x0, t + r - k), P(x0, t + r))
    elif shape in ('square', 'long_square', 'squoval'):
        r = 70 if shape == 'squoval' else 26
        top = ' L%s Q%s %s L%s Q%s %s' % (P(x1, t + r), P(x1, t), P(x1 - r, t), P(x0 + r, t), P(x0, t), P(x0, t + r))
    elif shape == 'oval':
        top = ' L%s C%s %s %s C%s %s %s' % (P(x1, t + 190), P(x1 - 4, t + 50), P(c + 80, t), P(c, t), P(c - 80, t), P(x0 + 4, t + 50), P(x0, t + 190))
    elif shape == 'almond':
        top = ' L%s C%s %s %s C%s %s %s' % (P(x1, H * 0.55), P(x1 - 6, t + 120), P(c + 34, t), P(c, t), P(c - 34, t), P(x0 + 6, t + 120), P(x0, H * 0.55))
    elif shape == 'stiletto':
        top = ' L%s C%s %s %s C%s %s %s' % (P(x1, H * 0.62), P(x1 - 14, t + 170), P(c + 10, t + 30), P(c, t), P(c - 10, t + 30), P(x0 + 14, t + 170), P(x0, H * 0.62))
    else:  # coffin: tapered sides to a flat, narrower tip
        top = ' L%s L%s Q%s %s L%s Q%s %s' % (P(x1, H * 0.58), P(c + 78, t + 18), P(c + 74, t), P(c + 56, t), P(c - 56, t), P(c - 74, t), P(c - 78, t + 18))
        return bottom + top + ' L' + P(x0, H * 0.58) + ' Z'
    return bottom + top + ' Z'

SHINE_TOP = {'round': 120, 'short_round': 110, 'square': 60, 'long_square': 60, 'squoval': 80, 'oval': 150,
             'almond': 190, 'stiletto': 250, 'coffin': 130}
NAIL_FILL, NAIL_LINE = '#FFE6EE', '#E597AF'

def nail_svgs(shape, H):
    d = nail_path(shape, H)
    base = svg(NAIL_PX_W, H, path(d, 'url(#nb)', 'stroke="%s" stroke-width="12" stroke-linejoin="round"' % NAIL_LINE),
               vgrad('nb', '#FFF6F9', NAIL_FILL))
    y0, y1 = SHINE_TOP[shape], H - 95
    sh = path('M62 %s L62 %s' % (f(y1), f(y0)), 'none', 'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="28" stroke-linecap="round"')
    sh += circ(96, y0 - 4 if shape not in ('stiletto', 'almond') else y0 + 30, 14, '#FFFFFF', 'fill-opacity="0.7"')
    sh += path('M%s %s Q%s %s %s %s' % (f(222), f(H - 150), f(232), f(H - 110), f(214), f(H - 78)), 'none',
               'stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="14" stroke-linecap="round"')
    shine_svg = svg(NAIL_PX_W, H, sh)
    # icon: the shape in the touchable pink on 300 x 300
    k = 250 / max(H, 330)
    ic = '<g transform="translate(%s %s) scale(%s)">\n' % (f(150 - NAIL_PX_W * k / 2), f(150 - H * k / 2), f(k))
    ic += path(d, '#5A3D6B', 'fill-opacity="0.18" transform="translate(0 14)"')
    ic += path(d, 'url(#ic)', 'stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (dark('#FF5C93'), f(26)))
    ic += path('M62 %s L62 %s' % (f(y1), f(y0)), 'none', 'stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="30" stroke-linecap="round"')
    ic += '</g>\n'
    icon = svg(300, 300, ic, vgrad('ic', '#FF9CC0', '#FF5C93'))
    return base, shine_svg, icon

for _i, (_name, _H) in enumerate(SHAPES):
    _b, _s, _ic = nail_svgs(_name, _H)
    put('nails', 'nail_%d' % _i, _b, (NAIL_PX_W / NAIL_PPU, _H / NAIL_PPU), (0.5, 0), NAIL_PPU)
    manifests['nails']['nail_%d' % _i]['fixed'] = True
    put('nails', 'nail_%d_shine' % _i, _s, (NAIL_PX_W / NAIL_PPU, _H / NAIL_PPU), (0.5, 0), NAIL_PPU)
    put('nails', 'nail_%d_icon' % _i, _ic, (0.3, 0.3))

for _c, _k in enumerate(CLIENTS):
    put('hand', 'hand_%d' % _c, hand_svg(_k), (HAND_W, HAND_H), (0.5, 0))
    put('hand', 'finger_%d' % _c, finger_svg(_k), (BIG_W, BIG_H), (0.5, 0))
put('hand', 'hand_shadow', shadow_svg(hand_silhouette(), HAND_W, HAND_H), (HAND_W, HAND_H), (0.5, 0))
put('hand', 'finger_shadow', shadow_svg(big_finger_path(), BIG_W, BIG_H), (BIG_W, BIG_H), (0.5, 0))

# ---------------------------------------------------------------- scenes/hand_layout.{h,cpp}
SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scenes')

def ff(v):
    s = ('%.4f' % v).rstrip('0').rstrip('.')
    if '.' not in s:
        s += '.0'
    return ('0.0' if s in ('-0.0',) else s) + 'f'

def write_layout():
    shape_len = [H / NAIL_PPU * finger_nail_place()[2] for _, H in SHAPES]
    scales = [min(1.0, NAIL_MAX_LEN / h) for h in shape_len]
    cut = finger_nail_place()[0][1]
    pos_y = [NAIL_TOP_ON_SCREEN - (cut + h) * k for h, k in zip(shape_len, scales)]
    hdr = '''#pragma once
// Authored places of the start level and of the hand model's nails. Written by tools/artgen/gen.py from
// the tables its pictures are drawn from; edit the generator, not this file.
#include "platform/core/math.h"

namespace scenes {

// A nail's pivot (its cuticle), rotation in degrees and scale, for the 640 px-per-unit nail pictures.
struct NailPlace {
  eng::Vec2 pos;
  float rotation;
  float scale;
};

// Fingers 0 thumb .. 4 little, in hand-local units (hand scale 1); the same for every client's hand.
extern const NailPlace kHandNails[5];
// The nail on the enlarged finger, in finger-local units.
extern const NailPlace kFingerNail;
// The enlarged finger's scale and rest local y per nail shape: longer nails make the finger smaller so
// the nail's tip rests at the same height.
extern const float kShapeFingerScale[9];
extern const float kShapeFingerPosY[9];

// World y of a client rig's root: the character stands behind the table with its hands on the table top.
constexpr float kClientStandY = %s;
// World y of the table's top edge (the table picture's pivot).
constexpr float kTableTopY = %s;

// Start level, level-local: sky (the clouds and the sun are its children), salon front, table.
constexpr eng::Vec3 kSkyPos{%s, %s, %s};
constexpr eng::Vec3 kFrontPos{%s, %s, %s};
constexpr eng::Vec3 kTablePos{%s, %s, %s};
// Sun, sky-local; its rays are children of the sun.
constexpr eng::Vec3 kSunPos{%s, %s, %s};
constexpr int kSunRays = %d;
// Clouds (sky-local): left limit, re-entry x, lowest and highest y.
struct CloudArea {
  float left, reenterX, yMin, yMax;
};
constexpr CloudArea kCloudArea{%s, %s, %s, %s};
// Small decorations standing on the table top (pivot at their bottom centre), level-local.
struct StartDecor {
  const char* sprite;
  eng::Vec3 pos;
};
constexpr StartDecor kStartDecor[] = {
%s
};

}  // namespace scenes
''' % ((ff(CLIENT_STAND_Y), ff(TABLE_TOP_Y)) + tuple(ff(v) for v in SKY_POS + FRONT_POS + TABLE_POS + SUN_POS) +
       (SUN_RAYS,) + tuple(ff(v) for v in CLOUD_AREA) +
       ('\n'.join('    {"%s", {%s, %s, %s}},' % ((n,) + tuple(ff(v) for v in p)) for n, p in START_DECOR),))
    rows = []
    for i, nm in enumerate(('thumb', 'index', 'middle', 'ring', 'little')):
        (x, y), a, s = nail_place(i)
        rows.append('    {{%s, %s}, %s, %s},  // %s' % (ff(x), ff(y), ff(a), ff(s), nm))
    (fx_, fy_), fa, fs = finger_nail_place()
    src = '''// Written by tools/artgen/gen.py (hands.py) from the finger table the hand pictures are drawn from.
#include "scenes/hand_layout.h"

namespace scenes {

const NailPlace kHandNails[5] = {
%s
};

const NailPlace kFingerNail = {{%s, %s}, %s, %s};

// Shapes: %s.
const float kShapeFingerScale[9] = {
    %s};
const float kShapeFingerPosY[9] = {
    %s};

}  // namespace scenes
''' % ('\n'.join(rows), ff(fx_), ff(fy_), ff(fa), ff(fs),
       ',\n// '.join(', '.join('%d %s' % (i, n) for i, (n, _) in enumerate(SHAPES) if i // 5 == r) for r in (0, 1)),
       ', '.join(ff(v) for v in scales), ', '.join(ff(v) for v in pos_y))
    with open(os.path.join(SCENES, 'hand_layout.h'), 'w') as fh:
        fh.write(hdr)
    with open(os.path.join(SCENES, 'hand_layout.cpp'), 'w') as fh:
        fh.write(src)

write_layout()
