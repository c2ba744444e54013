// Turns DWG files into DXF files, for Zandrik's import:
//
//     node --liftoff-only --no-wasm-lazy-compilation dwg_to_dxf.mjs READER IN.dwg OUT.dxf
//     node --liftoff-only --no-wasm-lazy-compilation dwg_to_dxf.mjs READER
//
// READER is the DWG reader's module (wasm/libredwg-web.js of its package). The first form turns one file; the second
// stays running and turns each file that it is handed on standard input, as the names of the DWG and of the DXF, each
// ended by a NUL byte, and ends when its input ends. The DXF goes into its file through a device of the reader's file
// system, a piece at a time, so that it is never held whole. For each file the reader's code goes to standard output,
// on a line of its own: 0 when all was read, below 128 when some of the file could not be, higher when the file could
// not be read. Having given up on a file, the reader may have left its memory in any state, so the script ends there.
// The exit code is 0 when every DXF was written, 2 when the reader gave up, and 1 when this script could not run it.
import fs from 'node:fs';
import { pathToFileURL } from 'node:url';

const [reader, input, output] = process.argv.slice(2);
if (!reader || (input && !output)) {
    process.stderr.write('Usage: dwg_to_dxf.mjs READER [IN.dwg OUT.dxf]\n');
    process.exit(1);
}

// The reader's code of the first failure that it cannot read past.
const Critical = 128;
// The reader writes a line, or a part of one, at a time; the file gets them in pieces of this size.
const PieceBytes = 1 << 20;

// The reader's code lies beside its module, under the same name. V8 compiles it on threads of its own while the module
// is loaded, which the module would otherwise begin only once it had been loaded.
const compiled = WebAssembly.compile(fs.readFileSync(reader.replace(/\.js$/, '.wasm')));
const createReader = (await import(pathToFileURL(reader).href)).default;
const wasm = await createReader({
    print: () => {},
    printErr: (text) => process.stderr.write(`${text}\n`),
    instantiateWasm: (imports, receive) =>
        compiled.then(async (module) => receive(await WebAssembly.instantiate(module, imports), module)),
});
const FS = wasm.FS;

// The file that the device writes into: the DXF of the present conversion.
let fd = -1;
const piece = Buffer.allocUnsafe(PieceBytes);
let held = 0;
const writeHeld = () => {
    for (let written = 0; written < held; ) written += fs.writeSync(fd, piece, written, held - written);
    held = 0;
};
const device = FS.makedev(64, 0);
FS.registerDevice(device, {
    open() {},
    close() {},
    read() {
        throw new FS.ErrnoError(29);  // EIO: the DXF is only written
    },
    write(stream, buffer, offset, length) {
        if (held + length > PieceBytes) writeHeld();
        if (length >= PieceBytes) return fs.writeSync(fd, buffer, offset, length);
        piece.set(buffer.subarray(offset, offset + length), held);
        held += length;
        return length;
    },
});
FS.mkdev('/out.dxf', device);

// Names may be given as bytes, which node takes as they are.
const convert = (dwg, dxf) => {
    FS.writeFile('/in.dwg', fs.readFileSync(dwg));
    fd = fs.openSync(dxf, 'w');
    try {
        const code = wasm.dwg_write_dxf('/in.dwg', '/out.dxf');
        writeHeld();
        return code;
    } finally {
        held = 0;
        fs.closeSync(fd);
        FS.unlink('/in.dwg');
    }
};

if (input) {
    const code = convert(input, output);
    process.stdout.write(`${code}\n`);
    process.exitCode = code >= Critical ? 2 : 0;
} else {
    // Each request is answered before the next is read, in the order in which they came.
    let pending = Buffer.alloc(0);
    process.stdin.on('data', (chunk) => {
        pending = Buffer.concat([pending, chunk]);
        for (;;) {
            const first = pending.indexOf(0);
            const second = first < 0 ? -1 : pending.indexOf(0, first + 1);
            if (second < 0) return;
            const dwg = pending.subarray(0, first);
            const dxf = pending.subarray(first + 1, second);
            pending = pending.subarray(second + 1);
            const code = convert(dwg, dxf);
            fs.writeSync(1, `${code}\n`);
            if (code >= Critical) process.exit(2);
        }
    });
    process.stdin.on('end', () => process.exit(0));
}
