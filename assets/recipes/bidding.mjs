// The blind-nil offer, the bid panel and the arrow that walks round the table.
import { goldGlyph } from '../draw/icons.mjs';
import { GOLD_EDGE, GOLD_LEAF, RAMPS } from '../draw/palette.mjs';
import { fan } from '../draw/props.mjs';
import { box, boxIn, neon, panel, raisedKey, rays } from '../draw/surfaces.mjs';
import { circle, clipped, path, shadowed, stroke } from '../draw/svg.mjs';

const FILE = { file: true };

// The title above and the caption below reach into the button's square, so the key keeps clear of both edges.
function offerButton(ramp, cards, sign) {
  const face = box(6, 19, 141, 112);
  return [
    raisedKey(face, ramp, 6, { rim: 3 }),
    clipped(face.inset(3, '#000'), rays(76.5, 72, 85, '#fff', { opacity: 0.3 })),
    fan(76.5, 66, 50, cards, 22),
    shadowed(circle(76.5, 104, 20, { fill: '#22080e', stroke: GOLD_LEAF, strokeWidth: 2.5 })),
    goldGlyph(sign, 76.5, 104, 28),
  ];
}

function turnArrow() {
  const shape = 'M37.5 6L67 33H50V49H25V33H8Z';
  return [
    shadowed(path(shape, stroke(GOLD_EDGE, 7)), { dy: 0, blur: 1.5, opacity: 0.7 }),
    path(shape, { ...stroke(GOLD_LEAF, 4), fill: GOLD_LEAF }),
    path('M37.5 6L67 33H50V49H37.5Z', { fill: '#b96a10', opacity: 0.28 }),
  ];
}

export default function bidding(res) {
  const board = (size) => panel(boxIn(size, 2, 18), { rim: 3, depth: 2, ramp: ['#330d16', '#22080e', '#170509'] });
  res.picture('askforblindnil_bg.png', [351, 214], board([351, 214]), FILE);
  res.picture(
    'see_cards_button.png',
    [153, 153],
    offerButton(
      RAMPS.green,
      [
        ['Q', 'diamond'],
        ['K', 'heart'],
        ['A', 'spade'],
      ],
      'eye',
    ),
    FILE,
  );
  res.picture('blind_nil_button.png', [153, 153], offerButton(RAMPS.purple, [null, null, null], 'eye-slash'), FILE);

  res.picture('select_bid_bg.png', [380, 360], board([380, 360]), FILE);
  const keys = [
    { size: [84, 84], face: box(5, 6, 74, 64), ramp: RAMPS.blue, name: 'square_button', glow: 'oto_hint_glow_bid' },
    {
      size: [200, 75],
      face: box(3, 1, 194, 63),
      ramp: RAMPS.red,
      name: 'rectangle_button',
      glow: 'oto_hint_glow_bid_nil',
    },
  ];
  for (const { size, face, ramp, name, glow } of keys) {
    res.picture(`${name}.png`, size, raisedKey(face, ramp, 6), FILE);
    res.picture(
      `${glow}.png`,
      size,
      neon(box(face.x + 1, face.y + 2, face.width - 2, face.height + 2), '#ffd83d', 3.2),
      FILE,
    );
  }
  res.picture('arrow.png', [75, 56.5], turnArrow(), { sheet: 'game-2' });
}
