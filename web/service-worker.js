// Keeps the game's bundle, so that after the first visit it starts with no network. Each build writes its own
// version into the first line below; a new version fetches the bundle anew, and once the page that runs the old one
// has loaded it, takes over and drops it. The page names the bundle it loads, the one with threads (?threads) or the
// one without, and only that one is kept.
const version = 'wattmoor-dev';
// The page's fonts, written here as the site is laid out (tools/web/lay_out.py), as the version is.
const fonts = [];
const page = ['./', 'index.html', 'page.js', 'page.txt', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
  'icon-maskable-192.png', 'icon-maskable-512.png', 'logo.svg', 'warning.svg', ...fonts, 'wattmoor.data'];
const bundles = {
  plain: ['wattmoor.js', 'wattmoor.wasm'],
  threads: ['wattmoor-threads.js', 'wattmoor-threads.wasm', 'wattmoor-threads.worker.js'],
};
const bundle = [...page, ...bundles[new URL(self.location).searchParams.has('threads') ? 'threads' : 'plain']];
const keepable = [...page, ...bundles.plain, ...bundles.threads];

self.addEventListener('install', (event) => {
  // A file this build does not have is left out; one that could not be fetched fails the install, so that the
  // version before, whole, goes on serving rather than a mix of the two.
  const keep = (cache, file) => fetch(new Request(file, {cache: 'reload'})).then((response) => {
    if (response.ok) return cache.put(file, response);
    if (response.status !== 404) throw new Error(`${file}: ${response.status}`);
  });
  event.waitUntil(caches.open(version).then((cache) => Promise.all(bundle.map((file) => keep(cache, file)))));
});

// A new version waits while a page of the one before still loads: taking over then, it would hand that page the rest
// of its files from the new version. The page says when it loads nothing more.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('wattmoor-') && name !== version)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page with ?test or any other query is the same page.
  const key = url.pathname.endsWith('/') ? new Request(url.origin + url.pathname) : request;
  event.respondWith(caches.open(version).then((cache) =>
    // A kept response has the headers its server sent: a page is cross-origin isolated from the worker only where
    // it is from its server, and so loads the same bundle.
    cache.match(key, {ignoreSearch: true}).then((kept) => kept || fetch(request).then((fresh) => {
      if (fresh.ok && keepable.some((file) => url.pathname.endsWith('/' + file.replace('./', '')))) {
        cache.put(key, fresh.clone());
      }
      return fresh;
    }))));
});
