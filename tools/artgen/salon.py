# ---------------------------------------------------------------- salon backdrop, 100 px per world unit
W, H = 470, 200
WALL, STRIPE = '#FDE7F0', '#FAD9E7'
LILAC_BG, LILAC = '#F3E4FA', '#D9B8EE'
MINT_BG, MINTF = '#E3F6F1', '#A8E0D1'
PEACH, PINKF, SKY = '#FFD3A8', '#F7B8CF', '#E4F1FD'
SW = 3.5  # outline width

def o(c):
    return 'stroke="%s" stroke-width="%s"' % (dark(c), f(SW))

COUNTER_TOP = 128
COUNTER_FRONT = 174

def counter(y0=0):
    """The counter: a top surface and a front face, from y COUNTER_TOP to the bottom edge."""
    t, fr = COUNTER_TOP - y0, COUNTER_FRONT - y0
    s = '<rect x="-4" y="%s" width="%s" height="%s" fill="url(#ctop)" %s/>\n' % (f(t), W + 8, f(fr - t + 4), o(MINTF))
    s += '<rect x="-4" y="%s" width="%s" height="%s" fill="url(#cfront)" %s/>\n' % (f(fr), W + 8, f(H - y0 - fr + 6), o(MINTF))
    s += '<path d="M0 %s L%s %s" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>\n' % (f(t + 5), W, f(t + 5))
    s += '<path d="M0 %s L%s %s" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="2.5"/>\n' % (f(fr + 5), W, f(fr + 5))
    # little scallops along the front face
    for i in range(0, W + 20, 26):
        s += '<circle cx="%s" cy="%s" r="4" fill="%s"/>\n' % (f(i + 13), f(fr + 15), light(MINTF, 0.45))
    return s

def counter_defs():
    return (vgrad('ctop', '#EEFAF6', '#CFEFE6') + vgrad('cfront', MINTF, '#93D4C3'))

def bunting(y0):
    cols = [PINKF, LILAC, MINTF, PEACH, '#BFD9F8']
    s = '<path d="M-5 %s Q117 %s 235 %s Q353 %s 475 %s" fill="none" stroke="%s" stroke-width="2.5"/>\n' % (
        f(y0), f(y0 + 14), f(y0), f(y0 + 14), f(y0), dark(LILAC))
    i = 0
    for x in range(10, W, 24):
        # y on the two arcs (quadratic, approximate by parabola between arch points)
        seg = 0 if x < 235 else 1
        u = (x - (-5 if seg == 0 else 235)) / 240.0
        y = y0 + 2 * u * (1 - u) * 14
        c = cols[i % len(cols)]; i += 1
        s += '<path d="%s" fill="%s" %s stroke-linejoin="round"/>\n' % (
            rpoly([(x - 8, y), (x + 8, y), (x, y + 15)], [2, 2, 3]), c, o(c))
    return s

def window(x, y, w, h):
    s = ''
    # glass with sky and clouds
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="url(#sky)" %s/>\n' % (f(x), f(y), f(w), f(h), o(LILAC))
    s += '<ellipse cx="%s" cy="%s" rx="13" ry="6" fill="#FFFFFF" fill-opacity="0.9"/>\n' % (f(x + w * 0.3), f(y + h * 0.35))
    s += '<ellipse cx="%s" cy="%s" rx="8" ry="6" fill="#FFFFFF" fill-opacity="0.9"/>\n' % (f(x + w * 0.35), f(y + h * 0.3))
    s += '<ellipse cx="%s" cy="%s" rx="10" ry="5" fill="#FFFFFF" fill-opacity="0.85"/>\n' % (f(x + w * 0.72), f(y + h * 0.62))
    s += '<circle cx="%s" cy="%s" r="7" fill="#FFE08A"/>\n' % (f(x + w * 0.74), f(y + h * 0.24))
    # frame bars
    s += '<path d="M%s %s L%s %s M%s %s L%s %s" stroke="#FFFFFF" stroke-width="5"/>\n' % (
        f(x + w / 2), f(y + 2), f(x + w / 2), f(y + h - 2), f(x + 2), f(y + h / 2), f(x + w - 2), f(y + h / 2))
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="none" stroke="#FFFFFF" stroke-width="4"/>\n' % (
        f(x + 3.5), f(y + 3.5), f(w - 7), f(h - 7))
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="none" %s/>\n' % (f(x), f(y), f(w), f(h), o(LILAC))
    # sill
    s += '<rect x="%s" y="%s" width="%s" height="8" rx="4" fill="%s" %s/>\n' % (f(x - 8), f(y + h - 2), f(w + 16), LILAC, o(LILAC))
    # curtains, gathered with ties
    for side in (0, 1):
        cx = x - 6 if side == 0 else x + w + 6
        dx = 1 if side == 0 else -1
        pts = [(cx - 10 * dx, y - 8), (cx + 14 * dx, y - 8), (cx + 6 * dx, y + h * 0.55), (cx + 12 * dx, y + h + 4),
               (cx - 10 * dx, y + h + 4)]
        s += '<path d="%s" fill="url(#curtain)" %s stroke-linejoin="round"/>\n' % (rpoly(pts, [3, 5, 10, 4, 3]), o(PINKF))
        s += '<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % (
            f(cx + 2 * dx), f(y - 4), f(cx + 6 * dx), f(y + h * 0.3), f(cx), f(y + h * 0.5), dark(PINKF, 0.8))
        s += '<ellipse cx="%s" cy="%s" rx="8" ry="4" fill="%s" %s/>\n' % (f(cx + 1 * dx), f(y + h * 0.55), PEACH, o(PEACH))
    # rod
    s += '<rect x="%s" y="%s" width="%s" height="6" rx="3" fill="%s" %s/>\n' % (f(x - 26), f(y - 12), f(w + 52), LILAC, o(LILAC))
    s += '<circle cx="%s" cy="%s" r="5" fill="%s" %s/>\n' % (f(x - 28), f(y - 9), PINKF, o(PINKF))
    s += '<circle cx="%s" cy="%s" r="5" fill="%s" %s/>\n' % (f(x + w + 28), f(y - 9), PINKF, o(PINKF))
    return s

def mirror(cx, cy, r):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>\n' % (f(cx), f(cy), f(r + 7), LILAC, o(LILAC))
    s += '<circle cx="%s" cy="%s" r="%s" fill="url(#glass)" stroke="%s" stroke-width="2.5"/>\n' % (f(cx), f(cy), f(r), dark(LILAC))
    s += '<path d="M%s %s L%s %s" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="5" stroke-linecap="round"/>\n' % (
        f(cx - r * 0.5), f(cy + r * 0.05), f(cx - r * 0.05), f(cy - r * 0.5))
    s += '<path d="M%s %s L%s %s" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>\n' % (
        f(cx - r * 0.3), f(cy + r * 0.35), f(cx + r * 0.3), f(cy - r * 0.3))
    # little hearts on the frame
    for a in (-90, 30, 150):
        hx, hy = cx + (r + 3.5) * math.cos(math.radians(a)), cy + (r + 3.5) * math.sin(math.radians(a))
        s += '<circle cx="%s" cy="%s" r="3.5" fill="#FFFFFF" fill-opacity="0.9"/>\n' % (f(hx), f(hy))
    return s

def bottle(x, base_y, body, cap, h=16, w=12):
    s = '<rect x="%s" y="%s" width="6" height="9" rx="2" fill="%s" %s/>\n' % (f(x - 3), f(base_y - h - 8), cap, 'stroke="%s" stroke-width="2.5"' % dark(cap))
    s += '<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="%s" %s/>\n' % (f(x - w / 2), f(base_y - h), f(w), f(h), body, 'stroke="%s" stroke-width="2.5"' % dark(body))
    s += '<rect x="%s" y="%s" width="2.5" height="%s" rx="1.2" fill="#FFFFFF" fill-opacity="0.6"/>\n' % (f(x - w / 2 + 2.5), f(base_y - h + 3), f(h - 7))
    return s

def shelves(x, y, w):
    s = ''
    cols = [('#F7A8C6', LILAC), ('#C9A8F0', PINKF), ('#8FD9C5', PEACH), ('#FFC48A', LILAC), ('#A9CBF7', PINKF)]
    # brackets first, so the bottles of the lower shelf stand in front of the upper shelf's
    for yy in (y, y + 34):
        for bx in (x + 10, x + w - 10):
            s += '<path d="%s" fill="%s" %s stroke-linejoin="round"/>\n' % (
                rpoly([(bx - 6, yy + 4), (bx + 6, yy + 4), (bx, yy + 14)], [2, 2, 3]), PEACH, o(PEACH))
    for row, yy in enumerate((y, y + 34)):
        n = 5
        for i in range(n):
            b, c = cols[(i + row * 2) % len(cols)]
            bx = x + 12 + i * (w - 24) / (n - 1)
            s += bottle(bx, yy, b, c, h=15 + ((i + row) % 2) * 3)
        s += '<rect x="%s" y="%s" width="%s" height="7" rx="3.5" fill="%s" %s/>\n' % (f(x - 4), f(yy), f(w + 8), PEACH, o(PEACH))
    return s

def plant(cx, base_y):
    s = ''
    leaf = '#8FD3B6'
    for a, ln in ((-50, 34), (-20, 42), (10, 40), (40, 32), (-80, 24), (70, 24)):
        t = math.radians(a - 90)
        tx, ty = cx + ln * math.cos(t), base_y - 26 + ln * math.sin(t)
        mx, my = cx + ln * 0.5 * math.cos(t), base_y - 26 + ln * 0.5 * math.sin(t)
        nx, ny = -math.sin(t) * 8, math.cos(t) * 8
        s += '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s" %s stroke-linejoin="round"/>\n' % (
            f(cx), f(base_y - 24), f(mx + nx), f(my + ny), f(tx), f(ty), f(mx - nx), f(my - ny), f(cx), f(base_y - 24), leaf, o(leaf))
    pot = rpoly([(cx - 17, base_y - 28), (cx + 17, base_y - 28), (cx + 12, base_y), (cx - 12, base_y)], [3, 3, 5, 5])
    s += '<path d="%s" fill="%s" %s stroke-linejoin="round"/>\n' % (pot, '#FFB8A0', o('#FFB8A0'))
    s += '<rect x="%s" y="%s" width="40" height="8" rx="4" fill="%s" %s/>\n' % (f(cx - 20), f(base_y - 32), '#FFC9B6', o('#FFB8A0'))
    return s

def towels(cx, base_y):
    s = ''
    cols = [PINKF, LILAC, MINTF, PINKF, LILAC, PEACH]
    pos = [(-14, 0), (0, 0), (14, 0), (-7, -13), (7, -13), (0, -26)]
    for (dx, dy), c in zip(pos, cols):
        x, y = cx + dx, base_y - 7 + dy
        s += '<circle cx="%s" cy="%s" r="7" fill="%s" %s/>\n' % (f(x), f(y), light(c, 0.2), o(c))
        s += '<circle cx="%s" cy="%s" r="3" fill="none" stroke="%s" stroke-width="2"/>\n' % (f(x + 0.5), f(y + 0.5), dark(c, 0.8))
    return s

def wall():
    s = '<rect x="0" y="0" width="%s" height="%s" fill="%s"/>\n' % (W, COUNTER_TOP, WALL)
    for x in range(0, W, 36):
        s += '<rect x="%s" y="0" width="14" height="%s" fill="%s"/>\n' % (x + 11, COUNTER_TOP, STRIPE)
    # wainscot below a rail
    s += '<rect x="-4" y="98" width="%s" height="%s" fill="%s" %s/>\n' % (W + 8, COUNTER_TOP - 98 + 4, LILAC_BG, o(LILAC_BG))
    for x in range(12, W, 34):
        s += '<rect x="%s" y="106" width="22" height="18" rx="5" fill="none" stroke="%s" stroke-width="2.5"/>\n' % (x, LILAC)
    s += '<rect x="-4" y="94" width="%s" height="8" rx="4" fill="%s" %s/>\n' % (W + 8, LILAC, o(LILAC))
    return s

defs = (vgrad('sky', '#CDE6FD', '#F1F8FF') + vgrad('curtain', '#F9C8DA', PINKF, '0%', '0%', '100%', '0%') +
        vgrad('glass', '#F3F9FF', '#CFE3F7', '0%', '0%', '100%', '100%') + counter_defs())
body = wall() + bunting(3) + window(100, 40, 78, 50) + mirror(235, 58, 22) + shelves(290, 52, 80)
body += counter()
body += plant(38, 138) + towels(432, 138)
put('salon', 'backdrop', svg(W, H, body, defs), (W / 100, H / 100))
y0 = COUNTER_TOP - 6
put('salon', 'counter', svg(W, H - y0, counter(y0), counter_defs()), (W / 100, (H - y0) / 100), pivot=(0.5, 0.0))
