-- The integrated accounting system's standard histories (hisemp 0 shared, or an establishment's own).
CREATE TABLE his (
  hisemp  INTEGER NOT NULL,
  hiscod  INTEGER NOT NULL,
  hisnom  VARCHAR(60) DEFAULT '' NOT NULL,
  CONSTRAINT pk_his PRIMARY KEY (hisemp, hiscod)
);
