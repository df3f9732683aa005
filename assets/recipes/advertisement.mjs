// The card that the desktop shows in place of an advertisement. Its parts move apart, so each is a picture.
import { goldGlyph, sparkle } from '../draw/icons.mjs';
import { RAMPS } from '../draw/palette.mjs';
import { chipPile, coin, coinPile, flourish } from '../draw/props.mjs';
import { box, halo, ornatePanel, rays, roundKey, well } from '../draw/surfaces.mjs';
import { at, shadowed } from '../draw/svg.mjs';
import { goldText } from '../draw/text.mjs';
import { fan, playingCard } from './cards/playing_card.mjs';

const CARD = [500, 500];
const KEY = 56;

const board = () => [
  ornatePanel(CARD),
  halo(250, 245, 215, '#c8502e', 0.6),
  goldText('SPADES', 250, 60, { size: 52 }),
  flourish(256, 98, 110),
  flourish(244, 98, -110),
  well(box(60, 442, 380, 16, 8)),
];

function prize() {
  const hand = ['J', 'Q', 'K', 'A'].map((rank) => playingCard(rank, 'spade'));
  return [
    at(200, 122, shadowed(fan(hand, 14, 400), { dy: 6, blur: 8 }), { scale: 0.7 }),
    chipPile(72, 232, 32, 4, '#c0272d'),
    chipPile(328, 232, 32, 5, '#1f5fb0'),
    coinPile(128, 246, 33, 6),
    coinPile(272, 246, 33, 4),
    shadowed(coin(200, 226, 42), { dy: 3, blur: 4 }),
    sparkle(26, 42, 26),
    sparkle(362, 52, 20),
    sparkle(232, 196, 24),
  ];
}

export default function advertisement(res) {
  const options = { once: '', density: 2 };
  const close = goldGlyph('x', KEY / 2, KEY / 2, 26, { weight: 'bold' });
  res.picture('ad_card.png', CARD, board(), { ...options, density: 1.5, grain: 2 });
  res.picture('ad_rays.png', [400, 400], rays(200, 200, 200, '#ffd98a', { opacity: 0.5 }), { once: '' });
  res.picture('ad_prize.png', [400, 280], prize(), options);
  res.picture('ad_dial.png', [KEY, KEY], roundKey(KEY, RAMPS.walnut, ''), options);
  res.picture('ad_close.png', [KEY, KEY], roundKey(KEY, RAMPS.red, close), options);
}
