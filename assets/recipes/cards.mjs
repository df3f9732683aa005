// Everything that a card is put together from, and the shop's previews of the five faces.
import { at, group, times } from '../draw/svg.mjs';
import { text } from '../draw/text.mjs';
import { FACES } from './cards/faces.mjs';
import { JOKERS, jester } from './cards/jester.mjs';
import { CARD, PAPERS, back, blank, fan, playingCard } from './cards/playing_card.mjs';

const SUITS = ['diamond', 'club', 'heart', 'spade'];

function firstFace(res) {
  const [face] = FACES;
  const sheet = 'cards_1';
  res.picture('front_card_default.png', CARD, blank(PAPERS.ivory), { sheet });
  res.picture('card_back.png', CARD, back('#8f1626'), { file: true });
  for (const suit of SUITS) {
    res.picture(`card_deck_${suit[0]}_sm_1.png`, [28, 32], face.pip(suit), { sheet, viewBox: [100, 100] });
    res.picture(`card_deck_${suit[0]}_1.png`, [97, 127], face.emblem(suit), { sheet });
    for (const [rank, letter] of Object.entries({ J: 'v', Q: 'd', K: 'k' })) {
      res.picture(`card_deck_${letter}_${suit[0]}_1.png`, face.courtSize, face.court(rank, suit), { sheet });
    }
  }
}

function otherFaces(res) {
  res.picture('Front_card_default_1234.png', CARD, blank(PAPERS.white), { file: true });
  res.picture('card_back_1234.png', CARD, back('#1b3a78'), { file: true });
  FACES.slice(1).forEach((face, i) => {
    const sheet = `cards_${i + 2}`;
    res.picture('card_line.png', face.courtSize, face.border, { sheet });
    for (const suit of SUITS) {
      const stem = suit === 'spade' ? 'spades' : suit;
      // The margin keeps the pips of a ten from touching.
      res.picture(`${stem}.png`, [47, 53.5], at(4.5, 7, face.pip(suit), { scale: 0.38 }), { sheet });
      for (const rank of 'JQK') {
        res.picture(`${stem}_${rank.toLowerCase()}.png`, face.courtSize, face.court(rank, suit), { sheet });
      }
    }
  });
}

function jokers(res) {
  for (const [kind, height] of Object.entries({ little: 182.7, big: 150.75 })) {
    res.picture(`${kind}_joker.png`, [100, 130], at(50, 65, jester(kind)), { file: true });
    // The name runs down the card's edge, with half a line between its words.
    const name = `${kind.toUpperCase()} JOKER`;
    const line = height / (name.length - 0.5);
    const style = { size: line * 1.14, maxWidth: 13.5, fill: JOKERS[kind].ink };
    const letters = times(name.length, (i) => text(name[i], 6.75, (i + (i > kind.length ? 0 : 0.5)) * line, style));
    res.picture(`${kind}_yazi.png`, [13.5, height], group({}, letters), { file: true });
  }
}

export default function cards(res) {
  firstFace(res);
  otherFaces(res);
  jokers(res);
  FACES.forEach((_, i) => {
    const hand = fan([playingCard('A', 'spade', i), playingCard(i % 2 ? 'K' : 'Q', 'heart', i)], 15, 400);
    res.picture(`v${i + 1}.png`, [120, 120], at(60, 57, hand, { scale: 0.37 }), { sheet: 'market' });
  });
}
