"""Writes the service layer's language flags, rate stars and play icon under assets/tarn/.
Run: python3 tools/artgen/tarn_setting.py (standard library only)."""
import math, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'tarn')
OUTLINE = '#8A6A9A'


def flag(body):
    # 120 x 80, rounded; the outline is drawn last so it frames every stripe.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">' + body +
            '<rect x="2" y="2" width="116" height="76" rx="12" fill="none" stroke="%s" stroke-width="4"/></svg>\n'
            % OUTLINE)


def stripes(colors):
    # The first and last stripes carry the rounded corners; the middle ones are drawn over their ends.
    h = 76 / len(colors)
    out = ''
    for i, c in enumerate(colors):
        y = 2 + i * h
        if i == 0:
            out += '<rect x="2" y="2" width="116" height="%.2f" rx="12" fill="%s"/>' % (h + 14, c)
        elif i == len(colors) - 1:
            out += '<rect x="2" y="%.2f" width="116" height="%.2f" rx="12" fill="%s"/>' % (y - 12, h + 12, c)
    for i, c in enumerate(colors):
        if 0 < i < len(colors) - 1:
            out += '<rect x="2" y="%.2f" width="116" height="%.2f" fill="%s"/>' % (2 + i * h, h, c)
    return out


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, 'w').write(text)


def main():
    write('setting/iconflag/15_de.svg', flag(stripes(['#3A3342', '#E8414E', '#FFC93C'])))
    write('setting/iconflag/30_ru.svg', flag(stripes(['#FFFFFF', '#3F6FD8', '#E8414E'])))
    write('setting/iconflag/38_ua.svg', flag(stripes(['#3F8CFF', '#FFD23F'])))
    write('setting/iconflag/34_es.svg', flag('<rect x="2" y="2" width="116" height="76" rx="12" fill="#E8414E"/>'
                                              '<rect x="2" y="21" width="116" height="38" fill="#FFC93C"/>'))
    write('setting/iconflag/10_en.svg', flag(
        '<rect x="2" y="2" width="116" height="76" rx="12" fill="#3F5FC8"/>'
        '<path d="M10 8 L110 72 M110 8 L10 72" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"/>'
        '<path d="M10 8 L110 72 M110 8 L10 72" stroke="#E8414E" stroke-width="5" stroke-linecap="round"/>'
        '<rect x="2" y="29" width="116" height="22" fill="#FFFFFF"/><rect x="49" y="2" width="22" height="76" fill="#FFFFFF"/>'
        '<rect x="2" y="33" width="116" height="14" fill="#E8414E"/><rect x="53" y="2" width="14" height="76" fill="#E8414E"/>'))
    # Stars: 90 x 86 px, gold with a darker outline and a highlight.
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 40 if i % 2 == 0 else 17
        pts.append('%.1f,%.1f' % (45 + r * math.cos(a), 46 + r * math.sin(a)))
    star = ('<svg xmlns="http://www.w3.org/2000/svg" width="90" height="86" viewBox="0 0 90 86"><defs>'
            '<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFD65C"/>'
            '<stop offset="100%" stop-color="#FFB21E"/></linearGradient></defs>'
            '<polygon points="' + ' '.join(pts) + '" fill="url(#g)" stroke="#B87A0A" stroke-width="4" '
            'stroke-linejoin="round"/><ellipse cx="38" cy="30" rx="8" ry="5" fill="#FFFFFF" fill-opacity="0.5"/></svg>\n')
    for k in range(1, 6):
        write('services/frames/rate/stars/%d_on.svg' % k, star)
    write('play.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">'
                      '<path d="M20 12 L48 30 L20 48 Z" fill="#FFFFFF" stroke="#E8FFF9" stroke-width="4" '
                      'stroke-linejoin="round"/></svg>\n')


if __name__ == '__main__':
    main()
