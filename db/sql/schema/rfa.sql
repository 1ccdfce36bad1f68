-- Regions and bands, areas and sectors.
CREATE TABLE rfa (
  rfacod  INTEGER NOT NULL,
  rfanom  VARCHAR(100),
  rfager  VARCHAR(60),
  rfasup  VARCHAR(60),
  rfaana  VARCHAR(60),
  CONSTRAINT pk_rfa PRIMARY KEY (rfacod)
);
