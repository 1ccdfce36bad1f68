-- Temporary-work contracts of a worker (SIRETT): the start, kind and legal hypothesis of the contract and of
-- its extension, the client (a cost centre of the establishment's plan) and its workplace address (a
-- sequence of pccend, 0 none); dctson 1 the contract goes into the file.
CREATE TABLE dct (
  dctemp   INTEGER NOT NULL,
  dctcod   INTEGER NOT NULL,
  dctseq   INTEGER NOT NULL,
  dctini   DATE,
  dcttic   SMALLINT DEFAULT 0 NOT NULL,
  dcthlc   SMALLINT DEFAULT 0 NOT NULL,
  dctinip  DATE,
  dctfinp  DATE,
  dcthlcp  SMALLINT DEFAULT 0 NOT NULL,
  dctpcc   INTEGER DEFAULT 0 NOT NULL,
  dctedt   INTEGER DEFAULT 0 NOT NULL,
  dctson   SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_dct PRIMARY KEY (dctemp, dctcod, dctseq)
);
