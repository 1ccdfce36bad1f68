-- Materials, uniforms and protective equipment issued to a worker: one row per issue, numbered by the
-- database (fmuseq); matsit is 0 while the item is with the worker and 1 once its return date matdev is set.
CREATE TABLE fmu (
  fmuemp  INTEGER NOT NULL,
  fmucod  INTEGER NOT NULL,
  fmuseq  INTEGER NOT NULL,
  fmunom  VARCHAR(50),
  fmumac  DATE,
  matcod  INTEGER DEFAULT 0 NOT NULL,
  matcad  INTEGER DEFAULT 0 NOT NULL,
  matnom  VARCHAR(40),
  matnca  VARCHAR(25),
  matesp  VARCHAR(20),
  matnum  INTEGER DEFAULT 0 NOT NULL,
  matmod  VARCHAR(20),
  matref  VARCHAR(20),
  matqtd  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  matuni  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  mattot  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  fmudia  DATE,
  matdev  DATE,
  matsit  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_fmu PRIMARY KEY (fmuemp, fmucod, fmuseq)
);
