// The translations and the credits ship as they are written.
import fs from 'node:fs';

export default function texts(res) {
  const folder = new URL('../texts/', import.meta.url);
  for (const name of fs.existsSync(folder) ? fs.readdirSync(folder) : []) {
    res.file(`localization/${name}`, fs.readFileSync(new URL(name, folder)));
  }
  res.file('CREDITS.md', fs.readFileSync(new URL('../CREDITS.md', import.meta.url)));
}
