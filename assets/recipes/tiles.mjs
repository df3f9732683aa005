// The tiles of the room list and the shop, and the shop's tabs.
import { glyph, goldGlyph } from '../draw/icons.mjs';
import { BRASS, GOLD_EDGE, RAMPS } from '../draw/palette.mjs';
import { coin, fan, padlock } from '../draw/props.mjs';
import { box, enamel, halo, panel, rays, trim } from '../draw/surfaces.mjs';
import { circle, clipped, linear, radial, rect, shadowed } from '../draw/svg.mjs';

function roomTiles(res) {
  const sheet = { sheet: 'rooms' };
  const frame = box(0.6, 0.6, 248.8, 164.8);
  res.picture('room_panel.png', [250, 166], [frame.inset(1, linear(RAMPS.burgundy)), trim(frame, 3.4)], sheet);
  res.picture(
    'room_panel_reward.png',
    [243.5, 38],
    [
      rect(
        0,
        -20,
        243.5,
        58,
        10.5,
        linear([
          [0.3, '#240a11', 0.94],
          [1, '#100408', 0.97],
        ]),
      ),
      rect(0, 0, 243.5, 1.5, 0, BRASS),
    ],
    sheet,
  );
  res.picture(
    'room_panel_shadow.png',
    [243.5, 159],
    rect(0, 0, 243.5, 159, 10.5, { fill: '#0a0305', opacity: 0.6 }),
    sheet,
  );
  res.picture('level_table_locked.png', [81, 81], padlock(40.5, 40, 74), sheet);
}

function shopTiles(res) {
  const sheet = { sheet: 'market' };
  const frame = box(0.6, 0.6, 148.8, 193.8);
  res.picture(
    'market_showreel_bg.png',
    [150, 195],
    [
      frame.inset(1, radial(['#7d2030', '#3f0d18', '#1e070c'], [0.5, 0.38, 0.65])),
      clipped(frame.inset(2, '#000'), rays(75, 73, 100, '#ffcf7a', { opacity: 0.28 })),
      trim(frame, 3),
    ],
    sheet,
  );
  res.picture(
    'locked.png',
    [143.5, 188],
    [
      rect(0, 0, 143.5, 188, 10.5, radial(['#3a2a30', '#20151a', '#110a0d'], [0.5, 0.38, 0.7])),
      halo(72, 74, 66, '#ffb347', 0.2),
      padlock(72, 74, 84),
      // The level stands at a fixed height however large the tile, so it gets a rule above it and no plate round it.
      rect(14, 143, 115.5, 1, 0.5, linear(['#20151a', '#a87a44', '#20151a'], [0, 0, 1, 0])),
    ],
    sheet,
  );

  const bar = (name, ramp) =>
    res.picture(name, [141.5, 45], enamel(box(2.5, 1.5, 138, 42, 10), ramp, { rim: 1.2, depth: 1, shine: 0.4 }), sheet);
  bar('market_button.png', ['#fff3c0', '#fbdc7c', '#efbd4a']);
  bar('market_button_selected.png', ['#dcffae', '#a9e866', '#7fcf45']);
  res.picture('gold_shadow.png', [24, 24], [circle(12, 12, 12, GOLD_EDGE), coin(12, 12, 11)], sheet);

  // An empty portrait, for a frame on show.
  const disc = circle(53.75, 51.4, 47, radial(['#5a4650', '#251a20'], [0.5, 0.3, 0.75]));
  res.picture(
    'frame_bg.png',
    [107.5, 107.5],
    [disc, clipped(disc, glyph('user', 53.75, 62, 92, { fill: linear(['#c9b7a8', '#7d6a64']) }))],
    sheet,
  );
}

function shopTabs(res) {
  const sheet = { sheet: 'market' };
  res.picture(
    'market_button_1.png',
    [190, 80],
    [
      panel(box(3, -30, 184, 104, 18), { ramp: ['#380a14', '#5c1322', '#7a1c2e'], rim: 3.5 }),
      shadowed(rect(55, 63, 80, 3, 1.5, '#ffe27a'), { dy: 0, blur: 3, color: '#ffb52e', opacity: 1 }),
    ],
    sheet,
  );
  res.picture(
    'market_button_2.png',
    [190, 80],
    panel(box(3, -30, 184, 97, 18), { ramp: RAMPS.night, rim: 1.5, metal: '#7d5a2e' }),
    sheet,
  );
  res.picture('frame_symbol.png', [24, 24], goldGlyph('user-circle', 12, 11.5, 25), sheet);
  res.picture(
    'card_symbol.png',
    [32, 32],
    fan(
      16,
      15,
      17,
      [
        ['K', 'heart'],
        ['A', 'spade'],
      ],
      24,
    ),
    sheet,
  );
}

export default function tiles(res) {
  roomTiles(res);
  shopTiles(res);
  shopTabs(res);
}
