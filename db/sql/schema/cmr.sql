-- Working rows of a complementary termination's calculation, per worker, month and kind; a new run of
-- the complement clears the worker's rows of the month first.
CREATE TABLE cmr (
  cmremp  INTEGER NOT NULL,
  cmrcod  INTEGER NOT NULL,
  cmrmac  DATE NOT NULL,
  cmresp  SMALLINT NOT NULL
);

CREATE INDEX ix_cmr ON cmr (cmremp, cmrcod, cmrmac, cmresp);
