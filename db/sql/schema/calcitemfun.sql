-- What an item written by calc_gravaritem takes from the worker, his establishment, the item's cost centre
-- and his row of the month, as the first item of a worker, month and cost centre in the transaction read
-- it: one row per worker, month and centre, emptied when the transaction ends; the transaction's change
-- of a worker's fun or dme rows forgets his rows, of an establishment its workers', of a cost centre all.
CREATE GLOBAL TEMPORARY TABLE calcitemfun (
  emp         INTEGER NOT NULL,
  cod         INTEGER NOT NULL,
  mac         DATE NOT NULL,
  pcc         INTEGER NOT NULL,
  tfu         INTEGER,
  cat         INTEGER,
  vem         INTEGER,
  tom         INTEGER,
  cau         INTEGER,
  fpd         INTEGER,
  fpcc        INTEGER,
  cta         VARCHAR(30),
  ncc         VARCHAR(60),
  fcon        INTEGER,
  dcon        INTEGER,
  planocentro INTEGER,
  empreg      INTEGER,
  CONSTRAINT pk_calcitemfun PRIMARY KEY (emp, cod, mac, pcc)
) ON COMMIT DELETE ROWS;
