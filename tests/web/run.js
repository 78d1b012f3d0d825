// Runs every browser test file (*.test.js here) side by side, as many at once as there are cores
// (PLAYTOWN_WEB_JOBS to choose), each with its own browser, all against one server of the site:
// `shared()` of page.js hands its address to every file. A file that needs a server it can stop,
// or one of another site, still starts its own with `serve()`.

'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const { serve } = require('./page');

async function main() {
    const files = fs.readdirSync(__dirname).filter((f) => f.endsWith('.test.js')).sort();
    const cores = os.availableParallelism ? os.availableParallelism() : os.cpus().length;
    const jobs = Number(process.env.PLAYTOWN_WEB_JOBS) || Math.min(files.length, cores);
    const server = await serve();
    console.log(`browser tests: ${files.length} files, ${jobs} at a time, served at ${server.url}`);
    const child = spawn(process.execPath, ['--test', `--test-concurrency=${jobs}`, ...process.argv.slice(2), ...files],
        { cwd: __dirname, stdio: 'inherit', env: { ...process.env, PLAYTOWN_WEB_URL: server.url } });
    const stop = () => child.kill('SIGTERM');
    process.on('SIGINT', stop);
    process.on('SIGTERM', stop);
    child.on('exit', (code, signal) => {
        server.stop();
        process.exit(code ?? (signal ? 1 : 0));
    });
}

main().catch((e) => {
    console.error(e);
    process.exit(1);
});
