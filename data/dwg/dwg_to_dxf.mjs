// Turns a DWG file into a DXF file, for Zandrik's import:
//
//     node --liftoff-only dwg_to_dxf.mjs READER IN.dwg OUT.dxf
//
// READER is the DWG reader's module (wasm/libredwg-web.js of its package). The DXF goes straight into its file through
// a device of the reader's file system, so that it is never held whole. The reader's code goes to standard output: 0
// when all was read, below 128 when some of the file could not be, higher when the file could not be read. The exit
// code is 0 when a DXF was written, 2 when the reader gave up, and 1 when this script could not run it.
import fs from 'node:fs';
import { pathToFileURL } from 'node:url';

const [reader, input, output] = process.argv.slice(2);
if (!output) {
    process.stderr.write('Usage: dwg_to_dxf.mjs READER IN.dwg OUT.dxf\n');
    process.exit(1);
}

// The reader's code of the first failure that it cannot read past.
const Critical = 128;

const createReader = (await import(pathToFileURL(reader).href)).default;
const wasm = await createReader({ print: () => {}, printErr: (text) => process.stderr.write(`${text}\n`) });
const FS = wasm.FS;
FS.writeFile('/in.dwg', fs.readFileSync(input));

const fd = fs.openSync(output, 'w');
const device = FS.makedev(64, 0);
FS.registerDevice(device, {
    open() {},
    close() {},
    read() {
        throw new FS.ErrnoError(29);  // EIO: the DXF is only written
    },
    write(stream, buffer, offset, length) {
        return fs.writeSync(fd, buffer, offset, length);
    },
});
FS.mkdev('/out.dxf', device);

const code = wasm.dwg_write_dxf('/in.dwg', '/out.dxf');
fs.closeSync(fd);
process.stdout.write(`${code}\n`);
process.exitCode = code >= Critical ? 2 : 0;
