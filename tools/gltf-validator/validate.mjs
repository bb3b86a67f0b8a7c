// Validates every .glb file in the folders (and the folders in them) and
// files given with the Khronos glTF-Validator and prints each file's counts
// of errors, warnings, infos and hints, with every error and warning. A
// folder that does not exist holds no file. Exits 1 when any file has an
// error or a warning, or when no file was found; 2 on wrong usage.
//
//   node validate.mjs FOLDER_OR_FILE...
import fs from 'node:fs';
import path from 'node:path';
import validator from 'gltf-validator';

function glbFiles(paths) {
  const files = [];
  for (const p of paths) {
    if (!fs.existsSync(p)) continue;
    if (fs.statSync(p).isDirectory()) {
      const inside = fs.readdirSync(p).sort().map((name) => path.join(p, name));
      files.push(...glbFiles(inside.filter((q) => fs.statSync(q).isDirectory() || q.toLowerCase().endsWith('.glb'))));
    } else {
      files.push(p);
    }
  }
  return files;
}

const args = process.argv.slice(2);
if (args.length === 0) {
  console.error('usage: node validate.mjs FOLDER_OR_FILE...');
  process.exit(2);
}
const files = glbFiles(args);
let failed = 0;
for (const file of files) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
    uri: path.basename(file),
    maxIssues: 0,  // no limit
  });
  const { numErrors, numWarnings, numInfos, numHints } = report.issues;
  console.log(`${file}: ${numErrors} errors, ${numWarnings} warnings, ${numInfos} infos, ${numHints} hints`);
  for (const issue of report.issues.messages) {
    if (issue.severity <= 1) {
      console.log(`  ${issue.severity === 0 ? 'error' : 'warning'} ${issue.code} at ${issue.pointer ?? issue.offset}: ${issue.message}`);
    }
  }
  if (numErrors > 0 || numWarnings > 0) failed += 1;
}
if (files.length === 0) {
  console.log('no .glb file found');
  process.exit(1);
}
console.log(`${files.length - failed} passed, ${failed} failed`);
process.exit(failed > 0 ? 1 : 0);
