// One picture for each trump variant: its five highest trumps, from left to right.
import { star, suit as suitIcon } from '../draw/icons.mjs';
import { edged } from '../draw/regalia.mjs';
import { at, linear, rect, shadowed, times } from '../draw/svg.mjs';
import { text } from '../draw/text.mjs';
import { JOKERS, jester } from './cards/jester.mjs';
import { PAPERS, rankColour } from './cards/playing_card.mjs';

const SPADES = ['A spade', 'K spade', 'Q spade', 'J spade', '10 spade'];
const ABOVE_THE_ACE = [
  [],
  ['big', 'little'],
  ['big', 'little', '2 spade'],
  ['big', 'little', '2 diamond', '2 spade'],
  ['2 spade', '2 diamond', '2 club', '2 heart'],
  ['J spade', 'J club'],
];

/** A card with one large index in the strip that its left neighbour leaves free. The variant's own trumps are gilt. */
function smallCard(card, isPromoted, x) {
  const [rank, suit] = card.split(' ');
  const paper = isPromoted
    ? edged(linear(['#fffbe6', '#fbdf94']), 1.4, '#b98222')
    : edged(linear(PAPERS.white), 0.8, '#8f887c');
  const index = suit
    ? [
        text(rank, x, -19, { font: 'slab', size: 31, maxWidth: 30, fill: rankColour(suit) }),
        suitIcon(suit, x, 16, 28, rankColour(suit)),
      ]
    : [
        text(rank.toUpperCase(), x, -29, { font: 'narrow', size: 17, maxWidth: 33, fill: JOKERS[rank].ink }),
        at(x, 4, jester(rank), { scale: rank === 'big' ? 0.42 : 0.35 }),
        (rank === 'big' ? [-5, 5] : [0]).map((dx) => star(x + dx, 35, 9, JOKERS[rank].first)),
      ];
  return [shadowed(rect(-27, -42, 54, 84, 6, paper), { dy: 1, blur: 1.8, opacity: 0.6 }), index];
}

export default function trumps(res) {
  ABOVE_THE_ACE.forEach((promoted, variant) => {
    const cards = [...promoted, ...SPADES.filter((card) => !promoted.includes(card))];
    const row = times(5, (i) =>
      at(33 + i * 38, 50 + (i - 2) ** 2 * 1.2, smallCard(cards[i], i < promoted.length, i ? 7.5 : 0), {
        rotate: (i - 2) * 2.5,
      }),
    );
    res.picture(`trumps${variant}.png`, [218, 106], row.reverse(), { file: true });
  });
}
