# The photo and the album (assets/game/album): the album's frame designs (large view and thumbnails),
# the photo's own frame, the thumbnail shadow, the album's strip panel, the frame, share and delete
# buttons, the delete button's hold ring and the mask it fills under, the flash and dim pictures, and
# the photo table beside the camera button. Run from gen.py after styling.py (uses its helpers).
import struct, zlib

AL = 'album'
# A captured photo is 1 / 0.7 world units high at scale 1 whatever the screen; its width follows the
# capture area of the scene (1.3 x 1.15 units).
PH_H = 1 / 0.7
PH_W = PH_H * 1.3 / 1.15
BORDER, OVER = 0.15, 0.03      # frame band outside the photo, and how far it overlaps the photo's edge
FR_W, FR_H = PH_W + 2 * (BORDER - OVER), PH_H + 2 * (BORDER - OVER)
K = 200                        # drawing units per world unit
FW, FH = FR_W * K, FR_H * K
BW = (BORDER - OVER) * K       # band width in drawing units (outer edge to the window)
RO, RI = 0.1 * K, 0.03 * K     # outer and window corner radii

def window_path(inset):
    """Outer rounded rectangle and the photo window, for an even-odd fill: the band only."""
    x0, y0, x1, y1 = inset, inset, FW - inset, FH - inset
    wx0, wy0, wx1, wy1 = BW, BW, FW - BW, FH - BW
    return (rpoly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], RO) + ' ' +
            rpoly([(wx0, wy0), (wx0, wy1), (wx1, wy1), (wx1, wy0)], RI))

def band_points(step):
    """Evenly spaced points along the middle of the band, corners included."""
    m = BW / 2 + 2
    pts = []
    nx = max(2, int(round((FW - 2 * m) / step)))
    ny = max(2, int(round((FH - 2 * m) / step)))
    for i in range(nx + 1):
        x = m + (FW - 2 * m) * i / nx
        pts += [(x, m), (x, FH - m)]
    for j in range(1, ny):
        y = m + (FH - 2 * m) * j / ny
        pts += [(m, y), (FW - m, y)]
    return pts

def heart(cx, cy, r, fill, edge, w=2.5):
    d = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % (
        f(cx), f(cy + r), f(cx - r * 1.6), f(cy), f(cx - r * 0.8), f(cy - r * 1.3), f(cx), f(cy - r * 0.45),
        f(cx + r * 0.8), f(cy - r * 1.3), f(cx + r * 1.6), f(cy), f(cx), f(cy + r))
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>\n' % (d, fill, edge, f(w))

def flower(cx, cy, r, petal, centre):
    s = ''
    for i in range(5):
        a = math.tau * i / 5 - math.pi / 2
        s += '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>\n' % (
            f(cx + r * 0.72 * math.cos(a)), f(cy + r * 0.72 * math.sin(a)), f(r * 0.55), petal, dark(petal))
    return s + '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>\n' % (
        f(cx), f(cy), f(r * 0.42), centre, dark(centre))

def bow(cx, cy, c):
    e = dark(c)
    s = '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (
        f(cx), f(cy), f(cx - 34), f(cy - 30), f(cx - 40), f(cy), f(cx - 34), f(cy + 30), f(cx), f(cy), c, e)
    s += '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (
        f(cx), f(cy), f(cx + 34), f(cy - 30), f(cx + 40), f(cy), f(cx + 34), f(cy + 30), f(cx), f(cy), c, e)
    s += '<path d="M%s %s L%s %s M%s %s L%s %s" stroke="%s" stroke-width="9" stroke-linecap="round"/>\n' % (
        f(cx - 6), f(cy + 6), f(cx - 18), f(cy + 34), f(cx + 6), f(cy + 6), f(cx + 18), f(cy + 34), e)
    s += '<circle cx="%s" cy="%s" r="11" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(cx), f(cy), light(c, 0.3), e)
    s += '<ellipse cx="%s" cy="%s" rx="9" ry="4" fill="#FFFFFF" fill-opacity="0.55"/>\n' % (f(cx - 20), f(cy - 10))
    return s

def frame(base, deco):
    """A rounded frame band in `base` with a soft gradient, a highlight and its decoration."""
    e = dark(base)
    defs = vgrad('g', light(base, 0.45), base)
    s = '<path d="%s" fill="%s" fill-opacity="0.22" fill-rule="evenodd" transform="translate(3 7)"/>\n' % (window_path(4), SHADOW)
    s += '<path d="%s" fill="url(#g)" fill-rule="evenodd" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (window_path(4), e)
    # a thin lighter line just outside the photo window
    wx0, wy0, wx1, wy1 = BW - 7, BW - 7, FW - BW + 7, FH - BW + 7
    s += '<path d="%s" fill="none" stroke="%s" stroke-width="4"/>\n' % (
        rpoly([(wx0, wy0), (wx1, wy0), (wx1, wy1), (wx0, wy1)], RI + 6), light(base, 0.7))
    s += '<path d="M%s 14 L%s 14" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="7" stroke-linecap="round"/>\n' % (
        f(RO + 10), f(FW * 0.42))
    s += deco(base, e)
    return svg(FW, FH, s, defs)

def deco_dots(base, e):
    s = ''.join('<circle cx="%s" cy="%s" r="5.5" fill="#FFFFFF" fill-opacity="0.85"/>\n' % (f(x), f(y))
                for x, y in band_points(26))
    return s + bow(FW / 2, 14, PURPLE)

def deco_stars(base, e):
    s = ''
    for i, (x, y) in enumerate(band_points(38)):
        s += star_path(x, y, 10 if i % 2 else 7, '#FFFFFF' if i % 2 else '#FFF1C9', dark(base, 0.8), 5, 0.5)
    return s

def deco_hearts(base, e):
    s = ''
    for i, (x, y) in enumerate(band_points(40)):
        s += '<circle cx="%s" cy="%s" r="4" fill="#FFFFFF" fill-opacity="0.8"/>\n' % (f(x), f(y)) if i % 2 else \
            heart(x, y, 7, PINK, dark(PINK), 2)
    for (x, y) in ((BW / 2 + 2, BW / 2 + 2), (FW - BW / 2 - 2, BW / 2 + 2), (BW / 2 + 2, FH - BW / 2 - 2), (FW - BW / 2 - 2, FH - BW / 2 - 2)):
        s += heart(x, y, 15, PINK, dark(PINK), 3.5)
    return s

def deco_flowers(base, e):
    s = ''
    for i, (x, y) in enumerate(band_points(44)):
        s += '<circle cx="%s" cy="%s" r="4.5" fill="%s"/>\n' % (f(x), f(y), light(base, 0.75))
    corners = ((BW / 2 + 2, BW / 2 + 2), (FW - BW / 2 - 2, BW / 2 + 2), (BW / 2 + 2, FH - BW / 2 - 2), (FW - BW / 2 - 2, FH - BW / 2 - 2))
    for k, (x, y) in enumerate(corners):
        s += flower(x, y, 19, '#FFFFFF' if k % 2 else '#FFD3E4', ORANGE)
    s += flower(FW / 2, FH - BW / 2 - 2, 14, '#FFFFFF', ORANGE)
    return s

FRAMES = [('#FF8DB4', deco_dots), ('#5ED6BE', deco_stars), ('#FFC15E', deco_hearts), ('#B98CF5', deco_flowers)]

def photo_frame():
    """The photo's own frame: white card with a lilac edge and two strips of tape."""
    defs = vgrad('g', '#FFFFFF', '#F6EEFB')
    s = '<path d="%s" fill="%s" fill-opacity="0.25" fill-rule="evenodd" transform="translate(4 9)"/>\n' % (window_path(4), SHADOW)
    s += '<path d="%s" fill="url(#g)" fill-rule="evenodd" stroke="#D9B8EE" stroke-width="6" stroke-linejoin="round"/>\n' % window_path(4)
    for cx, a in ((34, -38), (FW - 34, 38)):
        s += '<g transform="translate(%s 18) rotate(%s)"><rect x="-42" y="-13" width="84" height="26" rx="5" fill="%s" fill-opacity="0.8" stroke="%s" stroke-width="3"/></g>\n' % (
            f(cx), f(a), '#FFE29A', dark('#FFE29A', 0.8))
    s += heart(FW / 2, FH - BW / 2 - 1, 11, PINK, dark(PINK), 3)
    return svg(FW, FH, s, defs)

def thumb_shadow():
    w, h = FR_W * 0.25 * 100, FR_H * 0.25 * 100
    return svg(w, h, '<rect x="2" y="4" width="%s" height="%s" rx="9" fill="%s" fill-opacity="0.3"/>\n' % (f(w - 4), f(h - 6), SHADOW))

def album_panel():
    """The thumbnails' strip, nine-sliced: a lilac ribbon with a thin inner line."""
    defs = vgrad('g', '#FFFFFF', '#EEDDF8')
    s = '<rect x="3" y="8" width="94" height="88" rx="24" fill="%s" fill-opacity="0.18"/>\n' % SHADOW
    s += '<rect x="3" y="3" width="94" height="88" rx="24" fill="url(#g)" stroke="%s" stroke-width="4"/>\n' % dark('#D9B8EE', 0.8)
    # Solid lines only: the panel is stretched far along its edges.
    s += '<rect x="11" y="11" width="78" height="72" rx="17" fill="none" stroke="%s" stroke-width="3"/>\n' % '#E3CCF5'
    return svg(100, 100, s, defs)

def g_frame(d, base):
    s = '<rect x="28" y="28" width="44" height="38" rx="7" fill="%s" fill-opacity="0.55" transform="translate(0 3.5)"/>\n' % d
    s += '<rect x="28" y="28" width="44" height="38" rx="7" fill="#FFFFFF"/>\n'
    s += '<rect x="36" y="35" width="28" height="24" rx="3" fill="%s"/>\n' % light(base, 0.55)
    s += '<path d="M37 58 L37 52 Q44 45 50 51 Q56 47 63 52 L63 58 Z" fill="%s"/>\n' % MINT
    s += '<circle cx="57" cy="41" r="3.5" fill="%s"/>\n' % ORANGE
    # the cycle arrow that says "another frame"
    s += '<path d="M70 62 Q78 72 66 77" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>\n'
    s += '<path d="%s" fill="#FFFFFF"/>\n' % rpoly([(70, 71), (62, 78), (71, 82)], 1.5)
    return s

def g_share(d, base):
    pts = [(36, 50), (64, 34), (64, 66)]
    s = '<path d="M36 50 L64 34 M36 50 L64 66" stroke="%s" stroke-opacity="0.55" stroke-width="6" transform="translate(0 3.5)"/>\n' % d
    s += '<path d="M36 50 L64 34 M36 50 L64 66" stroke="#FFFFFF" stroke-width="6"/>\n'
    for x, y in pts:
        s += '<circle cx="%s" cy="%s" r="9" fill="#FFFFFF" stroke="%s" stroke-width="3"/>\n' % (f(x), f(y), d)
    return s

def g_trash(d, base):
    def shape(d, op, sh):
        fill = d if sh else '#FFFFFF'
        o = ' fill-opacity="%s"' % f(op) if sh else ''
        s = '<path d="%s" fill="%s"%s/>\n' % (rpoly([(33, 38), (67, 38), (63, 74), (37, 74)], 5), fill, o)
        s += '<rect x="27" y="29" width="46" height="9" rx="4.5" fill="%s"%s/>\n' % (fill, o)
        s += '<rect x="43" y="23" width="14" height="8" rx="3" fill="%s"%s/>\n' % (fill, o)
        if not sh:
            for x in (43, 50, 57):
                s += '<path d="M%s 45 L%s 67" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>\n' % (f(x), f(x), light(base, 0.2))
        return s
    return shadowed(shape, d)

def hold_ring():
    s = '<circle cx="50" cy="50" r="44" fill="none" stroke="%s" stroke-width="11"/>\n' % dark(ORANGE)
    s += '<circle cx="50" cy="50" r="44" fill="none" stroke="%s" stroke-width="7"/>\n' % ORANGE
    s += '<circle cx="50" cy="50" r="44" fill="none" stroke="#FFF1C9" stroke-width="2" stroke-dasharray="4 8"/>\n'
    return svg(100, 100, s)

def png(w, h, rgba_rows):
    def chunk(t, data):
        return struct.pack('>I', len(data)) + t + data + struct.pack('>I', zlib.crc32(t + data) & 0xffffffff)
    raw = b''.join(b'\x00' + row for row in rgba_rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

def ring_mask(n=128):
    """White disc whose alpha falls clockwise from the top (255) to just above 0: under a cut-off that
    falls from 1 to 0 the ring shows from the top round, clockwise."""
    rows = []
    c = (n - 1) / 2
    for y in range(n):
        row = bytearray()
        for x in range(n):
            dx, dy = x - c, y - c
            if dx * dx + dy * dy > (c + 0.5) ** 2:
                row += b'\xff\xff\xff\x00'
                continue
            t = (math.atan2(dx, -dy) / math.tau) % 1.0   # 0 at the top, growing clockwise on screen
            row += bytes((255, 255, 255, max(1, min(255, round(255 * (1 - t))))))
        rows.append(bytes(row))
    return png(n, n, rows)

def photo_table():
    """A little round side table in the salon's peach, for the camera to stand on."""
    top, leg = '#FFD3A8', '#F2A873'
    defs = vgrad('t', light(top, 0.45), top) + vgrad('l', light(leg, 0.3), leg, '0%', '0%', '100%', '0%')
    s = '<ellipse cx="50" cy="92" rx="34" ry="6" fill="%s" fill-opacity="0.2"/>\n' % SHADOW
    s += '<rect x="45" y="30" width="10" height="60" rx="4" fill="url(#l)" stroke="%s" stroke-width="3.5"/>\n' % dark(leg)
    s += '<path d="M28 90 Q50 78 72 90" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>\n' % dark(leg)
    s += '<path d="M28 90 Q50 78 72 90" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>\n' % leg
    s += '<ellipse cx="50" cy="30" rx="45" ry="12" fill="%s"/>\n' % dark(top)
    s += '<ellipse cx="50" cy="25" rx="45" ry="12" fill="url(#t)" stroke="%s" stroke-width="3.5"/>\n' % dark(top)
    s += '<ellipse cx="38" cy="21" rx="15" ry="3.5" fill="#FFFFFF" fill-opacity="0.6"/>\n'
    return svg(100, 100, s, defs)

def album_wall():
    """The album's own calm backdrop, wide enough for 21:9: lilac to pink with soft dots and hearts."""
    W, H = 600, 240
    defs = vgrad('g', '#F3E4FA', '#FDE7F0')
    s = '<rect x="0" y="0" width="%d" height="%d" fill="url(#g)"/>\n' % (W, H)
    for j, y in enumerate(range(12, H, 24)):
        for i, x in enumerate(range(12 + (12 if j % 2 else 0), W, 24)):
            if (i + j) % 5 == 0:
                s += heart(x, y, 3.2, '#FFFFFF', '#EBD3F3', 0.8).replace('fill="#FFFFFF"', 'fill="#FFFFFF" fill-opacity="0.7"')
            else:
                s += '<circle cx="%d" cy="%d" r="1.8" fill="#FFFFFF" fill-opacity="0.75"/>\n' % (x, y)
    return svg(W, H, s, defs)

# ---------------------------------------------------------------- write
for _i, (_c, _deco) in enumerate(FRAMES):
    put(AL, 'frame_%d' % _i, frame(_c, _deco), (FR_W, FR_H))
put(AL, 'photo_frame', photo_frame(), (FR_W, FR_H))
put(AL, 'thumb_shadow', thumb_shadow(), (FR_W * 0.25, FR_H * 0.25))
put(AL, 'panel', album_panel(), (1, 1))
manifests[AL]['panel']['border'] = [30, 30, 30, 30]
put(AL, 'button_frame', button(BLUE, g_frame), (0.28, 0.28))
put(AL, 'button_share', button(MINT, g_share), (0.28, 0.28))
put(AL, 'button_delite', button(PINK, g_trash), (0.28, 0.28))
put(AL, 'hold_ring', hold_ring(), (0.38, 0.38))
with open(os.path.join(ROOT, AL, 'hold_mask.png'), 'wb') as _fh:
    _fh.write(ring_mask())
manifests[AL]['hold_mask'] = {'file': 'hold_mask.png', 'ppu': round(128 / 0.38, 4), 'pivot': [0.5, 0.5]}
put(AL, 'flash', svg(8, 8, '<rect x="0" y="0" width="8" height="8" fill="#FFFFFF"/>\n'), (1, 1), ppu=8)
put(AL, 'dim', svg(8, 8, '<rect x="0" y="0" width="8" height="8" fill="#4A3158"/>\n'), (1, 1), ppu=8)
put(AL, 'wall', album_wall(), (6, 2.4))
put(AL, 'photo_table', photo_table(), (0.42, 0.42), (0.5, 0.75))
