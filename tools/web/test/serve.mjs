// The game's own server (tools/web/serve.py, as scripts/web runs it) on a free port of localhost, for a test.
import {spawn} from 'node:child_process';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const server = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../serve.py');

/**
 * Resolves to {url, close} once it serves the folder, and closing it again does nothing more; `isolated: false` leaves
 * out the isolation headers.
 */
export function serve(folder, {isolated = true} = {}) {
  const options = ['--port', '0', ...(isolated ? [] : ['--not-isolated'])];
  const child = spawn('python3', ['-B', server, folder, ...options], {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    let heard = '';
    child.on('exit', (code) => reject(new Error(`The server ended with ${code}`)));
    child.stdout.on('data', (chunk) => {
      heard += chunk;
      const address = heard.match(/http:\/\/localhost:\d+\//);
      if (!address) return;
      child.stdout.removeAllListeners('data');
      child.stdout.resume();
      let closed = null;
      const close = () => (closed ??= new Promise((done) => (child.once('exit', done), child.kill())));
      resolve({url: address[0], close});
    });
  });
}

/** Runs `use` with the folder served for it alone, and closes the server however `use` ends. */
export async function withServer(folder, options, use) {
  const server = await serve(folder, options);
  try {
    return await use(server);
  } finally {
    await server.close();
  }
}
